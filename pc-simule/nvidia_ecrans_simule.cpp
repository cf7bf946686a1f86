// The displays on the card and their digital vibrance.
#include "pilote_nvidia_interne.h"

namespace {
// Handles are `premierEcranNV` plus the display's index. The lower bound is tested first because
// the unsigned subtraction would wrap for a smaller handle.
json* ecran(json& carte, std::uintptr_t poignee) {
    auto& ecrans = carte["ecrans"];
    if (!ecrans.is_array() || poignee < premierEcranNV ||
        poignee - premierEcranNV >= ecrans.size()) {
        return nullptr;
    }
    return &ecrans[poignee - premierEcranNV];
}
}  // namespace

std::int32_t ecranNV(json& carte, const MotsNvidia& mots) {
    if (mots[1] == 0) return statutNV::argumentInvalide;
    const auto& ecrans = carte["ecrans"];
    // Callers count up from 0 until this status: with two displays, 0 and 1 succeed and 2 ends the
    // enumeration.
    if (!ecrans.is_array() || mots[0] >= ecrans.size()) return statutNV::finEnumeration;
    ecrirePoigneeNV(mots[1], 0, premierEcranNV + mots[0]);
    return statutNV::ok;
}

// Vibrance record, version 1: current, minimum and maximum level.
std::int32_t lireVibranceNV(json& carte, const MotsNvidia& mots) {
    const auto* e = ecran(carte, mots[0]);
    if (!e) return statutNV::poigneeInvalide;
    const auto enregistrement = mots[2];
    // Sixteen bytes are the version word followed by the three levels at 4, 8 and 12.
    if (!versionNV(enregistrement, 16, 1)) return statutNV::versionIncompatible;
    ecrireMotNV(enregistrement, 4, e->value("niveau", 0u));
    ecrireMotNV(enregistrement, 8, e->value("min", 0u));
    ecrireMotNV(enregistrement, 12, e->value("max", 0u));
    return statutNV::ok;
}

std::int32_t regleVibranceNV(json& carte, const MotsNvidia& mots) {
    auto* e = ecran(carte, mots[0]);
    if (!e) return statutNV::poigneeInvalide;
    const auto niveau = static_cast<std::uint32_t>(mots[2]);
    // Both bounds are allowed. A display without bounds accepts only level 0.
    if (niveau < e->value("min", 0u) || niveau > e->value("max", 0u)) {
        return statutNV::argumentInvalide;
    }
    (*e)["niveau"] = niveau;
    return statutNV::ok;
}
