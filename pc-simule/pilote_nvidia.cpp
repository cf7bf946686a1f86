#include "pilote_nvidia.h"

#include "pilote_nvidia_interne.h"

#include <algorithm>
#include <cstdio>

namespace {
// The stand-in rewrites its state at every call: the journal keeps only the latest calls.
constexpr std::size_t journalMax = 1000;

struct Traitement {
    std::uint32_t identifiant;
    int enregistrement;  // index of the argument that is a versioned record, or -1
    TraitementNV traiter;
};

constexpr std::array<Traitement, 20> traitements{{
    {0x0694D52E, -1, creerSessionNV},
    {0x375DBD6B, -1, chargerReglagesNV},
    {0xDA8466A0, -1, profilDeBaseNV},
    {0x73BF8338, 3, lireReglageNV},
    {0x577DD202, 2, ecrireReglageNV},
    {0xE4A26362, -1, supprimerReglageNV},
    {0xFCBC7E14, -1, enregistrerReglagesNV},
    {0xDAD9CFF8, -1, detruireSessionNV},
    {0xE5AC921F, -1, listerGPUNV},
    {0x6FF81213, 1, lirePstatesNV},
    {0x0F4DAE6B, 1, ecrirePstatesNV},
    {0xCEEE8E9F, -1, nomGPUNV},
    {0x35AED5E8, 1, etatVentilateursNV},
    {0x814B209F, 1, lireVentilateursNV},
    {0xA58971A5, 1, regleVentilateursNV},
    {0xE3640A56, 2, lireThermiqueNV},
    {0x9ABDD40D, -1, ecranNV},
    {0x4085DE45, 2, lireVibranceNV},
    {0x172409B4, -1, regleVibranceNV},
    {0x60DED2ED, 1, utilisationNV},
}};

constexpr std::uint32_t initialiser = 0x0150E828;

// "echecs" counts down the calls of a function still to fail: one failure, then it works.
bool echecCompte(json& carte, std::uint32_t identifiant) {
    auto echecs = carte.find("echecs");
    if (echecs == carte.end() || !echecs->is_object()) return false;
    const auto nom = identifiantNV(identifiant);
    const auto restants = echecs->value(nom, 0);
    if (restants <= 0) return false;
    (*echecs)[nom] = restants - 1;
    return true;
}

bool refusee(json& carte, std::uint32_t identifiant) {
    if (echecCompte(carte, identifiant)) return true;
    const auto refus = carte.find("refus");
    if (refus == carte.end() || !refus->is_array()) return false;
    return std::find(refus->begin(), refus->end(), identifiantNV(identifiant)) != refus->end();
}

std::int32_t traiter(json& carte, ProcessusNvidia& processus, std::uint32_t identifiant,
                     const MotsNvidia& mots, const Traitement* t) {
    if (refusee(carte, identifiant)) return statutNV::erreur;
    if (identifiant == initialiser) {
        processus.initialise = true;
        return statutNV::ok;
    }
    if (!processus.initialise) return statutNV::nonInitialise;
    return t->traiter(carte, mots);
}

void journaliser(json& carte, std::uint32_t identifiant, const Traitement* t,
                 const MotsNvidia& mots, std::int32_t statut) {
    json entree = {{"fonction", identifiantNV(identifiant)}, {"statut", statut}};
    if (t && t->enregistrement >= 0 && mots[static_cast<std::size_t>(t->enregistrement)] != 0) {
        entree["version"] =
            identifiantNV(lireMotNV(mots[static_cast<std::size_t>(t->enregistrement)], 0));
    }
    auto& journal = carte["journal"];
    if (!journal.is_array()) journal = json::array();
    journal.push_back(std::move(entree));
    if (journal.size() > journalMax) journal.erase(journal.begin());
}
}  // namespace

std::string identifiantNV(std::uint32_t identifiant) {
    char texte[11];
    std::snprintf(texte, sizeof texte, "0x%08X", identifiant);
    return texte;
}

std::int32_t appelNvidia(json& etat, ProcessusNvidia& processus, std::uint32_t identifiant,
                         const MotsNvidia& mots) {
    if (!etat.is_object() || !etat.contains("nvidia") || !etat["nvidia"].is_object()) {
        return identifiant == initialiser ? statutNV::carteAbsente : statutNV::nonInitialise;
    }
    auto& carte = etat["nvidia"];
    const auto t = std::find_if(traitements.begin(), traitements.end(),
                                [&](const Traitement& x) { return x.identifiant == identifiant; });
    const Traitement* connu = t == traitements.end() ? nullptr : &*t;
    std::int32_t statut = statutNV::erreur;
    if (connu || identifiant == initialiser) {
        try {
            statut = traiter(carte, processus, identifiant, mots, connu);
        } catch (const json::exception&) {
            statut = statutNV::erreur;
        }
    }
    journaliser(carte, identifiant, connu, mots, statut);
    return statut;
}
