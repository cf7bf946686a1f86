#pragma once
// Host tests of the graphics-card features: the demo PC, its NVIDIA card and a data file of
// the test's own.
#include "core/donnees.h"
#include "test_pc.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>

// P0's clock offsets on the simulated card, kHz.
struct Offsets {
    std::int32_t coeur;
    std::int32_t memoire;
    bool operator==(const Offsets&) const = default;
};

inline std::ostream& operator<<(std::ostream& flux, const Offsets& o) {
    return flux << o.coeur << " / " << o.memoire << " kHz";
}

inline Offsets offsetsP0(NvidiaSimule& nv) {
    const auto horloges = nv.carte()["pstates"]["etats"][0]["horloges"];
    return {horloges[0]["offset"].get<std::int32_t>(), horloges[1]["offset"].get<std::int32_t>()};
}

class CarteNV : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        chargerDonneesIci();
    }

    NvidiaSimule& nv() { return pc().nvidia(); }
    json profil() { return nv().carte()["profil"]; }
    // None removes the setting from the driver store's base profile.
    void definirReglage(std::uint32_t id, std::optional<std::uint32_t> valeur) {
        nv().modifierCarte([&](json& carte) {
            if (valeur) {
                carte["profil"][identifiantNV(id)] = *valeur;
            } else {
                carte["profil"].erase(identifiantNV(id));
            }
        });
    }
    std::size_t nombreAppels(std::uint32_t id) {
        const auto appels = nv().appels();
        return static_cast<std::size_t>(std::count(appels.begin(), appels.end(), id));
    }
    void oublierAppels() {
        nv().modifierCarte([](json& carte) { carte["journal"] = json::array(); });
    }
};
