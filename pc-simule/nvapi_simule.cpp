/*
 * Gives out real function addresses for the driver's identifiers and routes each call to the one
 * responder registered at the time. The address table is built at compile-time-known positions
 * from `fonctionsNvidia`, each entry being a template function that carries its identifier. Calls
 * hold the mutex shared and changes of responder hold it exclusively, so calls run side by side
 * but never during a change.
 */
#include "nvapi_simule.h"

#include <mutex>
#include <shared_mutex>
#include <utility>

namespace {
// Calls share it, as the real driver takes calls from several threads at once.
std::shared_mutex verrou;
const void* proprietaireActuel = nullptr;
RepondeurNvidia repondeurActuel;

// Held during the call: an owner going away waits for the calls it answers.
std::int32_t repondre(std::uint32_t identifiant, const MotsNvidia& mots) {
    // A responder must not retire itself from inside a call: the exclusive lock would wait for
    // this shared one.
    std::shared_lock garde(verrou);
    return repondeurActuel ? repondeurActuel(identifiant, mots) : statutNV::erreur;
}

// The caller passes only the arguments, so the identifier has to be part of the function's type
// parameters, giving one address per identifier.
template <std::uint32_t id>
std::int32_t appel0() {
    return repondre(id, {});
}
template <std::uint32_t id>
std::int32_t appel1(std::uintptr_t a) {
    return repondre(id, {a});
}
template <std::uint32_t id>
std::int32_t appel2(std::uintptr_t a, std::uintptr_t b) {
    return repondre(id, {a, b});
}
template <std::uint32_t id>
std::int32_t appel3(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c) {
    return repondre(id, {a, b, c});
}
template <std::uint32_t id>
std::int32_t appel4(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c, std::uintptr_t d) {
    return repondre(id, {a, b, c, d});
}

template <class Fonction>
std::uintptr_t adresse(Fonction* f) {
    return reinterpret_cast<std::uintptr_t>(f);
}

// Each function has the arity the program calls it with.
template <std::size_t i>
std::uintptr_t adresseDe() {
    constexpr auto f = fonctionsNvidia[i];
    static_assert(f.arguments >= 0 && f.arguments <= 4);
    if constexpr (f.arguments == 0) {
        return adresse(&appel0<f.identifiant>);
    } else if constexpr (f.arguments == 1) {
        return adresse(&appel1<f.identifiant>);
    } else if constexpr (f.arguments == 2) {
        return adresse(&appel2<f.identifiant>);
    } else if constexpr (f.arguments == 3) {
        return adresse(&appel3<f.identifiant>);
    } else {
        return adresse(&appel4<f.identifiant>);
    }
}

template <std::size_t... i>
std::array<std::uintptr_t, sizeof...(i)> adresses(std::index_sequence<i...>) {
    // Entry `i` belongs to `fonctionsNvidia[i]`; the search in `requeteNvidiaSimulee` relies on
    // this shared order.
    return {adresseDe<i>()...};
}
}  // namespace

std::uintptr_t requeteNvidiaSimulee(std::uint32_t identifiant) {
    static const auto table = adresses(std::make_index_sequence<fonctionsNvidia.size()>());
    for (std::size_t i = 0; i < fonctionsNvidia.size(); ++i) {
        if (fonctionsNvidia[i].identifiant == identifiant) return table[i];
    }
    return 0;
}

void definirRepondeurNvidia(const void* proprietaire, RepondeurNvidia repondeur) {
    // The owner answering already keeps its responder: calls under way need not finish first.
    {
        std::shared_lock lecture(verrou);
        // The block ends before the exclusive lock because a shared lock cannot be upgraded;
        // keeping it would block this thread on itself.
        if (proprietaireActuel == proprietaire) return;
    }
    std::lock_guard garde(verrou);
    proprietaireActuel = proprietaire;
    repondeurActuel = std::move(repondeur);
}

void retirerRepondeurNvidia(const void* proprietaire) {
    // Once this returns, no call is still running in the owner's responder, so the owner can be
    // destroyed.
    std::lock_guard garde(verrou);
    if (proprietaireActuel != proprietaire) return;
    proprietaireActuel = nullptr;
    repondeurActuel = nullptr;
}
