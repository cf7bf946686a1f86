// The card itself: its enumeration, its name, the clock offsets of its performance states
// (P-states 2.0) and its utilisation.
#include "pilote_nvidia_interne.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
// NV_GPU_PERF_PSTATES20_INFO: version 1 stops where versions 2 and 3 add a voltage section.
constexpr std::uint32_t taillePstates1 = 7316;
// Versions 2 and 3 share this size, so the version number alone tells them apart.
constexpr std::uint32_t taillePstates = 7704;
// These are the capacities of the record's fixed arrays, and counts must be held to them before a
// position is computed.
constexpr std::size_t etatsMax = 16;
constexpr std::size_t horlogesMax = 8;
constexpr std::size_t tensionsMax = 4;
constexpr std::size_t tailleNom = 64;

// A 20-byte header, then 456 bytes per state: sixteen states end at 20 + 456 * 16 = 7316, exactly
// the size of version 1.
std::size_t positionEtat(std::size_t p) { return 20 + 456 * p; }
// Each clock takes 44 bytes after the state's first 8: clock 2 of state 1 is at 476 + 8 + 88 =
// 572.
std::size_t positionHorloge(std::size_t p, std::size_t c) { return positionEtat(p) + 8 + 44 * c; }

// A card that gives no count has one GPU. The cap limits how many handles `listerGPUNV` writes
// into the caller's array.
std::size_t nombreGPU(const json& carte) {
    return std::min<std::size_t>(carte.value("gpus", std::size_t{1}), gpusMaxNV);
}

// The size and version word must name a form the card accepts.
bool formeAcceptee(const json& carte, std::uintptr_t enregistrement) {
    if (enregistrement == 0) return false;
    // The version is in the high half and the size in the low half: version 1 with 7316 bytes is
    // 0x11C94, version 2 with 7704 bytes is 0x21E18.
    const auto mot = lireMotNV(enregistrement, 0);
    const auto version = mot >> 16;
    const auto taille = mot & 0xFFFF;
    // `carte` is const here, so this lookup cannot create "pstates": the card must already have
    // it. Its "versions" list can narrow the accepted forms; without one, all three are taken.
    const auto versions = carte["pstates"].value("versions", json::array({3, 2, 1}));
    const bool acceptee = std::find(versions.begin(), versions.end(), version) != versions.end();
    return acceptee && taille == (version == 1 ? taillePstates1 : taillePstates);
}

// Fills the first 24 of the entry's 44 bytes; the others keep what the caller had there. The
// offset and its bounds are signed, as an offset may lower a clock.
void ecrireHorloge(std::uintptr_t enregistrement, std::size_t position, const json& h) {
    ecrireMotNV(enregistrement, position, h.at("domaine").get<std::uint32_t>());
    ecrireMotNV(enregistrement, position + 4, h.at("type").get<std::uint32_t>());
    ecrireMotNV(enregistrement, position + 8, 1);
    ecrireEntierNV(enregistrement, position + 12, h.at("offset").get<std::int32_t>());
    ecrireEntierNV(enregistrement, position + 16, h.at("min").get<std::int32_t>());
    ecrireEntierNV(enregistrement, position + 20, h.at("max").get<std::int32_t>());
}

json* horlogeDuDomaine(json& etat, std::uint32_t domaine) {
    for (auto& h : etat["horloges"]) {
        if (h.at("domaine").get<std::uint32_t>() == domaine) return &h;
    }
    return nullptr;
}

// States are matched by identifier, not by position, so a caller may send only some of them, in
// any order.
json* etatDIdentifiant(json& etats, std::uint32_t identifiant) {
    for (auto& e : etats) {
        if (e.at("id").get<std::uint32_t>() == identifiant) return &e;
    }
    return nullptr;
}

// One clock entry of the caller's record, checked against the card before anything changes.
bool reglerHorloge(json& etat, std::uintptr_t enregistrement, std::size_t position) {
    // The domain selects the clock, and the type in the record must then agree with the card's
    // own.
    auto* h = horlogeDuDomaine(etat, lireMotNV(enregistrement, position));
    if (!h || h->at("type").get<std::uint32_t>() != lireMotNV(enregistrement, position + 4)) {
        return false;
    }
    const auto offset = lireEntierNV(enregistrement, position + 12);
    // Both bounds are allowed: with a range of -200 to 1000, -200 passes and -201 is refused.
    if (offset < h->at("min").get<std::int32_t>() || offset > h->at("max").get<std::int32_t>()) {
        return false;
    }
    (*h)["offset"] = offset;
    return true;
}
}  // namespace

// Handles are consecutive from the card's base: with base 100 and two GPUs, 100 and 101 are valid.
bool gpuValideNV(const json& carte, std::uintptr_t gpu) {
    const auto base = baseGPUNV(carte);
    return gpu >= base && gpu < base + nombreGPU(carte);
}

std::int32_t listerGPUNV(json& carte, const MotsNvidia& mots) {
    if (mots[0] == 0 || mots[1] == 0) return statutNV::argumentInvalide;
    const auto nombre = nombreGPU(carte);
    for (std::size_t i = 0; i < nombre; ++i) {
        ecrirePoigneeNV(mots[0], i * sizeof(std::uintptr_t), baseGPUNV(carte) + i);
    }
    // The count is written even when it is 0, alongside the status that says no card is there.
    ecrireMotNV(mots[1], 0, static_cast<std::uint32_t>(nombre));
    return nombre == 0 ? statutNV::carteAbsente : statutNV::ok;
}

std::int32_t nomGPUNV(json& carte, const MotsNvidia& mots) {
    if (!gpuValideNV(carte, mots[0])) return statutNV::poigneeInvalide;
    if (mots[1] == 0) return statutNV::argumentInvalide;
    auto nom = carte.value("nom", std::string());
    // Cut to 63 bytes, then padded with zeros to 64, so a terminator is always present. The
    // caller's buffer must hold all 64 bytes, however short the name.
    nom.resize(std::min(nom.size(), tailleNom - 1));
    nom.resize(tailleNom, '\0');
    std::memcpy(reinterpret_cast<void*>(mots[1]), nom.data(), tailleNom);
    return statutNV::ok;
}

std::int32_t lirePstatesNV(json& carte, const MotsNvidia& mots) {
    if (!gpuValideNV(carte, mots[0])) return statutNV::poigneeInvalide;
    const auto enregistrement = mots[1];
    if (!formeAcceptee(carte, enregistrement)) return statutNV::versionIncompatible;
    const auto& pstates = carte["pstates"];
    const auto& etats = pstates.at("etats");
    const auto nombreEtats = std::min(etats.size(), etatsMax);
    std::size_t nombreHorloges = 0;
    for (std::size_t p = 0; p < nombreEtats; ++p) {
        const auto& e = etats[p];
        ecrireMotNV(enregistrement, positionEtat(p), e.at("id").get<std::uint32_t>());
        ecrireMotNV(enregistrement, positionEtat(p) + 4, pstates.value("editable", true));
        const auto& horloges = e.at("horloges");
        // The header has a single clock count for all states, so it takes the largest: states with
        // two clocks and one give 2, and the second entry of the shorter state is left unwritten.
        nombreHorloges = std::max(nombreHorloges, std::min(horloges.size(), horlogesMax));
        for (std::size_t c = 0; c < std::min(horloges.size(), horlogesMax); ++c) {
            ecrireHorloge(enregistrement, positionHorloge(p, c), horloges[c]);
        }
    }
    // The header comes after the loop because the clock count is known only then.
    ecrireMotNV(enregistrement, 4, pstates.value("editable", true));
    ecrireMotNV(enregistrement, 8, static_cast<std::uint32_t>(nombreEtats));
    ecrireMotNV(enregistrement, 12, static_cast<std::uint32_t>(nombreHorloges));
    ecrireMotNV(enregistrement, 16, 0);
    return statutNV::ok;
}

// All or nothing: an unknown state or clock, another entry type or an offset outside the
// card's range refuses the whole record.
std::int32_t ecrirePstatesNV(json& carte, const MotsNvidia& mots) {
    if (!gpuValideNV(carte, mots[0])) return statutNV::poigneeInvalide;
    const auto enregistrement = mots[1];
    if (!formeAcceptee(carte, enregistrement)) return statutNV::versionIncompatible;
    if (!carte["pstates"].value("editable", true)) return statutNV::nonPris;
    const auto nombreEtats = lireMotNV(enregistrement, 8);
    const auto nombreHorloges = lireMotNV(enregistrement, 12);
    // These counts come from the caller and drive the positions read below, so they are bounded
    // before the loops.
    if (nombreEtats > etatsMax || nombreHorloges > horlogesMax ||
        lireMotNV(enregistrement, 16) > tensionsMax) {
        return statutNV::argumentInvalide;
    }
    // A copy, on which all the edits are made: a refusal at the last clock then leaves the card as
    // it was, including for the clocks already accepted.
    auto etats = carte["pstates"].at("etats");
    for (std::size_t p = 0; p < nombreEtats; ++p) {
        auto* e = etatDIdentifiant(etats, lireMotNV(enregistrement, positionEtat(p)));
        if (!e) return statutNV::argumentInvalide;
        // The header's clock count applies to every state sent, so each must have that many valid
        // entries.
        for (std::size_t c = 0; c < nombreHorloges; ++c) {
            if (!reglerHorloge(*e, enregistrement, positionHorloge(p, c))) {
                return statutNV::argumentInvalide;
            }
        }
    }
    // The only write to the card, reached once every entry has passed.
    carte["pstates"]["etats"] = std::move(etats);
    return statutNV::ok;
}

// NV_GPU_DYNAMIC_PSTATES_INFO_EX, version 1: the graphics engine, the frame buffer and the
// video engine.
std::int32_t utilisationNV(json& carte, const MotsNvidia& mots) {
    if (!gpuValideNV(carte, mots[0])) return statutNV::poigneeInvalide;
    const auto enregistrement = mots[1];
    // The 72 bytes are two leading words and room for eight pairs of words, of which the first
    // three are written.
    if (!versionNV(enregistrement, 72, 1)) return statutNV::versionIncompatible;
    ecrireMotNV(enregistrement, 4, 1);
    const std::uint32_t domaines[] = {carte.value("utilisation", 0u), 0, 0};
    for (std::size_t d = 0; d < std::size(domaines); ++d) {
        // Each pair is a word set to 1 and then the value: the third pair is at 24 and 28. Only
        // the first value comes from the card; the other two are 0.
        ecrireMotNV(enregistrement, 8 + 8 * d, 1);
        ecrireMotNV(enregistrement, 12 + 8 * d, domaines[d]);
    }
    return statutNV::ok;
}
