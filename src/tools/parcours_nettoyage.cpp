#include "tools/parcours_nettoyage.h"

#include "plateforme/plateforme.h"

#include <algorithm>
#include <vector>

namespace {
ServiceFichiers& fichiers() { return *plateforme().fichiers; }

bool pris(const EntreeDossier& fichier, const regleAge& regle) {
    return regle.toutFichier || fichier.modifie <= regle.limite;
}

// Deepest first, so that a folder emptied of its emptied subfolders can go too. Their dates
// are read now: deleting files inside a folder makes it new again, and it stays.
void supprimerDossiersVides(std::vector<std::string> dossiers, const regleAge& regle) {
    std::stable_sort(dossiers.begin(), dossiers.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (const auto& dossier : dossiers) {
        const auto entree = fichiers().decrire(dossier);
        if (entree && entree->dossier && !entree->lien && entree->modifie < regle.limite) {
            static_cast<void>(fichiers().supprimerDossierVide(dossier));
        }
    }
}

// Every entry below `racine`, links given but never entered; nothing when the root is a link.
template <typename Action>
void parcourir(const std::string& racine, Action&& action) {
    const auto entreeRacine = fichiers().decrire(racine);
    if (!entreeRacine || !entreeRacine->dossier || entreeRacine->lien) return;
    std::vector<std::string> aVisiter{racine};
    while (!aVisiter.empty()) {
        const std::string dossier = std::move(aVisiter.back());
        aVisiter.pop_back();
        auto entrees = fichiers().lister(dossier);
        if (!entrees) continue;
        for (const auto& entree : *entrees) {
            std::string chemin = dossier + "\\" + entree.nom;
            action(entree, chemin);
            if (entree.dossier && !entree.lien) aVisiter.push_back(std::move(chemin));
        }
    }
}
}  // namespace

resultatAnalyse parcourirDossier(const std::string& racine, const regleAge& regle, bool supprimer) {
    resultatAnalyse total;
    std::vector<std::string> sousDossiers;
    parcourir(racine, [&](const EntreeDossier& entree, const std::string& chemin) {
        if (entree.lien) return;
        if (entree.dossier) {
            if (supprimer) sousDossiers.push_back(chemin);
            return;
        }
        if (!pris(entree, regle)) return;
        if (supprimer && fichiers().supprimerFichierTrouve(chemin)) return;
        ++total.nb;
        total.taille += static_cast<std::int64_t>(entree.taille);
    });
    if (supprimer) supprimerDossiersVides(std::move(sousDossiers), regle);
    return total;
}

std::vector<std::string> liensDansDossier(const std::string& racine) {
    std::vector<std::string> liens;
    parcourir(racine, [&](const EntreeDossier& entree, const std::string& chemin) {
        if (entree.lien) liens.push_back(chemin);
    });
    return liens;
}
