#include "tools/nettoyage.h"

#include "plateforme/plateforme.h"
#include "tools/corbeille_nettoyage.h"
#include "tools/dossiers_nettoyage.h"

EtatNettoyage etatNettoyageInitial() {
    EtatNettoyage etat;
    etat.categories = categoriesNettoyage();
    for (const auto& categorie : etat.categories) {
        etat.selection[categorie.ID] = categorie.ID != "shaders";
    }
    return etat;
}

resultatAnalyse traiter(const CategorieNettoyage& categorie, bool supprimer) {
    if (categorie.ID == "corbeille") return traiterCorbeille(supprimer);
    const regleAge regle{plateforme().systeme->heureUnix() - categorie.ageMin.count(),
                         categorie.ageMin.count() == 0};
    resultatAnalyse total;
    for (const auto& dossier : dossiersUniques(dossiersNormalises(categorie.dossiers()))) {
        total += parcourirDossier(dossier, regle, supprimer);
    }
    return total;
}

std::vector<resultatAnalyse> analyser(const std::vector<CategorieNettoyage>& categories) {
    std::vector<resultatAnalyse> resultats;
    for (const auto& categorie : categories) resultats.push_back(traiter(categorie, false));
    return resultats;
}

void appliquerAnalyse(EtatNettoyage& etat, const std::vector<resultatAnalyse>& resultats) {
    for (std::size_t i = 0; i < resultats.size() && i < etat.categories.size(); ++i) {
        etat.categories[i].Fichiers = resultats[i].nb;
        etat.categories[i].Taille = resultats[i].taille;
        etat.categories[i].Analyse = true;
    }
    etat.analyse = true;
}
