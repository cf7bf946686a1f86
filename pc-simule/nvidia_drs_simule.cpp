// Driver settings: sessions hold a copy of the store's base profile, loaded on request and
// written back on save.
#include "pilote_nvidia_interne.h"

#include <string>

namespace {
// NVDRS_SETTING, version 1.
constexpr std::uint32_t tailleReglage = 12320;
// Byte offsets from the start of the caller's record. The furthest access, four bytes at 8220,
// stays within the 12320 bytes.
constexpr std::size_t positionIdentifiant = 4100;
constexpr std::size_t positionType = 4104;
constexpr std::size_t positionValeur = 8220;
constexpr std::uint32_t typeMot32 = 0;

// Sessions are keyed by their handle in decimal, so handle 3 is found under "3". The pointer leads
// into `carte` and holds only until that session is erased.
json* session(json& carte, std::uintptr_t poignee) {
    auto& sessions = carte["sessions"];
    if (!sessions.is_object()) sessions = json::object();
    const auto trouvee = sessions.find(std::to_string(poignee));
    return trouvee == sessions.end() ? nullptr : &*trouvee;
}

// A session whose settings were loaded, and the base profile's handle.
json* profilCharge(json& carte, std::uintptr_t poignee, std::uintptr_t profil) {
    // The result is the session's own copy of the profile, so changes made through it stay out of
    // the store until `enregistrerReglagesNV`.
    auto* s = session(carte, poignee);
    if (!s || !s->value("charge", false) || profil != poigneeProfilNV) return nullptr;
    return &(*s)["profil"];
}
}  // namespace

std::int32_t creerSessionNV(json& carte, const MotsNvidia& mots) {
    if (mots[0] == 0) return statutNV::argumentInvalide;
    // Numbers start at 1, which keeps 0 from being a handle, and go on rising: after session 1 is
    // destroyed the next is still 2, so an old handle does not reach a newer session.
    const auto numero = carte.value("prochaineSession", std::uintptr_t{1});
    carte["prochaineSession"] = numero + 1;
    carte["sessions"][std::to_string(numero)] = {{"charge", false}, {"profil", json::object()}};
    ecrirePoigneeNV(mots[0], 0, numero);
    return statutNV::ok;
}

// Loading again replaces the session's copy and drops its unsaved changes. A store without a
// profile loads as an empty one.
std::int32_t chargerReglagesNV(json& carte, const MotsNvidia& mots) {
    auto* s = session(carte, mots[0]);
    if (!s) return statutNV::poigneeInvalide;
    (*s)["profil"] = carte.value("profil", json::object());
    (*s)["charge"] = true;
    return statutNV::ok;
}

std::int32_t profilDeBaseNV(json& carte, const MotsNvidia& mots) {
    auto* s = session(carte, mots[0]);
    if (!s) return statutNV::poigneeInvalide;
    // The handle is the same constant for every session; what matters is that the settings were
    // loaded first.
    if (!s->value("charge", false) || mots[1] == 0) return statutNV::erreur;
    ecrirePoigneeNV(mots[1], 0, poigneeProfilNV);
    return statutNV::ok;
}

std::int32_t lireReglageNV(json& carte, const MotsNvidia& mots) {
    auto* profil = profilCharge(carte, mots[0], mots[1]);
    if (!profil) return statutNV::poigneeInvalide;
    const auto enregistrement = mots[3];
    if (!versionNV(enregistrement, tailleReglage, 1)) return statutNV::versionIncompatible;
    const auto identifiant = static_cast<std::uint32_t>(mots[2]);
    const auto valeur = profil->find(identifiantNV(identifiant));
    // Reported before any field is written, so the caller's record is left as it was.
    if (valeur == profil->end()) return statutNV::reglageAbsent;
    ecrireMotNV(enregistrement, positionIdentifiant, identifiant);
    ecrireMotNV(enregistrement, positionType, typeMot32);
    ecrireMotNV(enregistrement, positionValeur, valeur->get<std::uint32_t>());
    return statutNV::ok;
}

std::int32_t ecrireReglageNV(json& carte, const MotsNvidia& mots) {
    auto* profil = profilCharge(carte, mots[0], mots[1]);
    if (!profil) return statutNV::poigneeInvalide;
    // The record is the third word here but the fourth when reading, because the setting's
    // identifier comes from inside the record.
    const auto enregistrement = mots[2];
    if (!versionNV(enregistrement, tailleReglage, 1)) return statutNV::versionIncompatible;
    // Values are kept as 32-bit words only; another type is refused before the profile changes.
    if (lireMotNV(enregistrement, positionType) != typeMot32) return statutNV::argumentInvalide;
    const auto identifiant = lireMotNV(enregistrement, positionIdentifiant);
    (*profil)[identifiantNV(identifiant)] = lireMotNV(enregistrement, positionValeur);
    return statutNV::ok;
}

std::int32_t supprimerReglageNV(json& carte, const MotsNvidia& mots) {
    auto* profil = profilCharge(carte, mots[0], mots[1]);
    if (!profil) return statutNV::poigneeInvalide;
    const auto nom = identifiantNV(static_cast<std::uint32_t>(mots[2]));
    if (!profil->contains(nom)) return statutNV::reglageAbsent;
    profil->erase(nom);
    return statutNV::ok;
}

std::int32_t enregistrerReglagesNV(json& carte, const MotsNvidia& mots) {
    auto* s = session(carte, mots[0]);
    if (!s) return statutNV::poigneeInvalide;
    // A session that never loaded holds an empty profile, and saving it would wipe the stored
    // settings.
    if (!s->value("charge", false)) return statutNV::erreur;
    // The whole profile is replaced, not merged: if two sessions load, and one saves a change
    // before the other saves, the second save undoes that change.
    carte["profil"] = (*s)["profil"];
    return statutNV::ok;
}

std::int32_t detruireSessionNV(json& carte, const MotsNvidia& mots) {
    if (!session(carte, mots[0])) return statutNV::poigneeInvalide;
    // Changes not saved disappear with the session.
    carte["sessions"].erase(std::to_string(mots[0]));
    return statutNV::ok;
}
