#include "games/optims_jeu.h"

#include <algorithm>

namespace {
void noter(std::vector<std::string>& noms, const std::string& nom) {
    if (std::find(noms.begin(), noms.end(), nom) == noms.end()) noms.push_back(nom);
}
}  // namespace

std::optional<configJeu> recetteDuJeu(const Jeu& jeu) {
    return configPourJeu(jeu.Nom, jeu.Chemin, jeu.Perso, jeu.AppID);
}

std::vector<std::unique_ptr<Reglage>> optimsJeu(const Jeu& jeu) {
    std::vector<std::unique_ptr<Reglage>> reglages;
    for (int type = 0; type < 3; ++type) {
        auto reglage = reglageJeu(jeu.Nom, jeu.Chemin, jeu.Perso, jeu.AppID, type);
        if (!reglage) return {};
        reglages.push_back(std::move(reglage));
    }
    if (auto recette = recetteDuJeu(jeu)) {
        reglages.push_back(std::make_unique<reglageConfigJeu>(jeu, std::move(*recette)));
    }
    return reglages;
}

std::vector<std::string> optimiserUnJeu(const Jeu& jeu, bool appliquer) {
    std::vector<std::string> erreurs;
    for (const auto& reglage : optimsJeu(jeu)) {
        const bool actif = reglage->EstActif();
        Statut statut;
        if (appliquer && !actif) statut = reglage->Appliquer();
        if (!appliquer && actif) statut = reglage->Annuler();
        if (statut) erreurs.push_back(statut->texte);
    }
    return erreurs;
}

BilanTousLesJeux optimiserLesJeux(const std::vector<Jeu>& jeux) {
    BilanTousLesJeux bilan;
    for (const auto& jeu : jeux) {
        bool refuse = false;
        for (const auto& reglage : optimsJeu(jeu)) {
            if (reglage->EstActif()) continue;
            if (reglage->Appliquer()) {
                refuse = true;
            } else {
                ++bilan.changements;
            }
        }
        if (refuse) noter(jeuOuvert(jeu) ? bilan.ouverts : bilan.refuses, jeu.Nom);
    }
    bilan.etats = etatJeux(jeux);
    return bilan;
}
