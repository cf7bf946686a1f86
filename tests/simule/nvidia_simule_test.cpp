// The simulated NVIDIA card answers the records of the fan, colour and usage features as the
// real driver lays them out, and refuses what the real one refuses.
#include "gpu/carte_nv.h"
#include "gpu/enregistrement_nv.h"
#include "gpu/nvapi.h"
#include "test_pc.h"

namespace {
constexpr std::int32_t nonInitialise = -4;
constexpr std::int32_t poigneeInvalide = -8;
constexpr std::int32_t versionIncompatible = -9;

struct Ventilateur {
    std::uint32_t id, rpm, min, max, niveau;
    bool operator==(const Ventilateur&) const = default;
};

std::ostream& operator<<(std::ostream& flux, const Ventilateur& v) {
    return flux << v.id << " " << v.rpm << " tr/min " << v.min << "-" << v.max << " " << v.niveau
                << " %";
}
}  // namespace

class CarteSimulee : public TestPCDemo {
  protected:
    std::uintptr_t gpu() {
        auto g = premierGPU();
        EXPECT_TRUE(g);
        return g ? *g : 0;
    }
    std::vector<Ventilateur> ventilateurs() {
        enregistrementNV r(1704, 1);
        EXPECT_EQ(nvAppel(fnNV::etatVentilateurs, gpu(), r.adresse()), 0);
        std::vector<Ventilateur> liste;
        for (std::size_t i = 0; i < r.mot(4); ++i) {
            const auto p = 40 + 52 * i;
            liste.push_back({r.mot(p), r.mot(p + 4), r.mot(p + 8), r.mot(p + 12), r.mot(p + 16)});
        }
        return liste;
    }
    std::int32_t regler(std::vector<std::array<std::uint32_t, 3>> ventilateurs) {
        enregistrementNV r(1452, 1);
        r.ecrire(8, static_cast<std::uint32_t>(ventilateurs.size()));
        for (std::size_t i = 0; i < ventilateurs.size(); ++i) {
            for (std::size_t champ = 0; champ < 3; ++champ) {
                r.ecrire(44 + 44 * i + 4 * champ, ventilateurs[i][champ]);
            }
        }
        return nvAppel(fnNV::regleVentilateurs, gpu(), r.adresse());
    }
};

TEST_F(CarteSimulee, VentilateursManuelsPuisRendusAuPilote) {
    EXPECT_EQ(ventilateurs(),
              (std::vector<Ventilateur>{{1, 1188, 30, 100, 36}, {2, 1188, 30, 100, 36}}));

    enregistrementNV controle(1452, 1);
    ASSERT_EQ(nvAppel(fnNV::lireVentilateurs, gpu(), controle.adresse()), 0);
    EXPECT_EQ(std::tuple(controle.mot(8), controle.mot(44), controle.mot(48), controle.mot(52)),
              std::tuple(2u, 1u, 36u, 0u));

    EXPECT_EQ(regler({{1, 70, 1}, {2, 70, 1}}), 0);
    EXPECT_EQ(ventilateurs()[1], (Ventilateur{2, 2310, 30, 100, 70}));
    // All or nothing: an unknown cooler or a level above 100 changes no cooler.
    EXPECT_NE(regler({{1, 50, 1}, {9, 50, 1}}), 0);
    EXPECT_NE(regler({{1, 50, 1}, {2, 101, 1}}), 0);
    EXPECT_EQ(ventilateurs()[0].niveau, 70u);
    EXPECT_EQ(regler({{1, 0, 0}, {2, 0, 0}}), 0);
    EXPECT_EQ(ventilateurs()[0].niveau, 36u);
}

TEST_F(CarteSimulee, TemperatureVibranceEtUtilisation) {
    enregistrementNV thermique(68, 2);
    ASSERT_EQ(nvAppel(fnNV::lireThermique, gpu(), 15u, thermique.adresse()), 0);
    EXPECT_EQ(std::pair(thermique.mot(4), thermique.entier(20)), std::pair(1u, 56));

    std::uintptr_t ecran = 0;
    ASSERT_EQ(nvAppel(fnNV::ecranNV, 0u, &ecran), 0);
    EXPECT_NE(nvAppel(fnNV::ecranNV, 1u, &ecran), 0);
    ASSERT_EQ(nvAppel(fnNV::ecranNV, 0u, &ecran), 0);
    EXPECT_EQ(nvAppel(fnNV::regleVibrance, ecran, 0u, 40u), 0);
    EXPECT_NE(nvAppel(fnNV::regleVibrance, ecran, 0u, 64u), 0);
    enregistrementNV vibrance(16, 1);
    ASSERT_EQ(nvAppel(fnNV::lireVibrance, ecran, 0u, vibrance.adresse()), 0);
    EXPECT_EQ(std::tuple(vibrance.mot(4), vibrance.mot(8), vibrance.mot(12)),
              std::tuple(40u, 0u, 63u));

    enregistrementNV utilisation(72, 1);
    ASSERT_EQ(nvAppel(fnNV::utilisationGPU, gpu(), utilisation.adresse()), 0);
    EXPECT_EQ(std::pair(utilisation.mot(8) & 1, utilisation.mot(12)), std::pair(1u, 12u));
}

TEST_F(CarteSimulee, RefusCommeLeVraiPilote) {
    std::uint32_t nombre = 0;
    std::array<std::uintptr_t, 64> poignees{};
    EXPECT_EQ(nvAppel(fnNV::listerGPU, poignees.data(), &nombre), nonInitialise);
    EXPECT_EQ(nvFonction(0x12345678), 0u);

    const auto g = gpu();
    enregistrementNV ancienneVersion(68, 1);
    EXPECT_EQ(nvAppel(fnNV::lireThermique, g, 15u, ancienneVersion.adresse()), versionIncompatible);
    enregistrementNV thermique(68, 2);
    EXPECT_EQ(nvAppel(fnNV::lireThermique, g + 1, 15u, thermique.adresse()), poigneeInvalide);
    EXPECT_EQ(nvAppel(fnNV::chargerReglages, std::uintptr_t{999}), poigneeInvalide);
}

TEST_F(CarteSimulee, JournalBorne) {
    for (int i = 0; i < 1005; ++i) nvidiaDispo();
    EXPECT_EQ(pc().nvidia().appels().size(), 1000u);
}

TEST_F(CarteSimulee, ScriptDeTemperaturesEchecsEtReinitialisation) {
    pc().nvidia().modifierCarte([](json& carte) {
        carte["scriptTemperature"] = {70, 81};
        carte["echecs"][identifiantNV(fnNV::etatVentilateurs)] = 2;
    });
    const auto g = gpu();
    std::vector<std::int32_t> lues;
    for (int i = 0; i < 3; ++i) {
        enregistrementNV thermique(68, 2);
        ASSERT_EQ(nvAppel(fnNV::lireThermique, g, 15u, thermique.adresse()), 0);
        lues.push_back(thermique.entier(20));
    }
    EXPECT_EQ(lues, (std::vector<std::int32_t>{70, 81, 81}));

    std::vector<bool> reussies;
    for (int i = 0; i < 3; ++i) {
        enregistrementNV etat(1704, 1);
        reussies.push_back(nvAppel(fnNV::etatVentilateurs, g, etat.adresse()) == 0);
    }
    EXPECT_EQ(reussies, (std::vector<bool>{false, false, true}));

    // A reset: the old handle is refused until the GPUs are listed again.
    pc().nvidia().modifierCarte([](json& carte) { carte["reinitialisations"] = 1; });
    enregistrementNV etat(1704, 1);
    EXPECT_EQ(nvAppel(fnNV::etatVentilateurs, g, etat.adresse()), poigneeInvalide);
    const auto nouvelle = gpu();
    EXPECT_NE(nouvelle, g);
    EXPECT_EQ(nvAppel(fnNV::etatVentilateurs, nouvelle, etat.adresse()), 0);
}
