#pragma once
// Measuring and cleaning the categories, and what the cleanup page keeps of them.
#include "tools/categories_nettoyage.h"
#include "tools/parcours_nettoyage.h"

#include <map>
#include <string>
#include <vector>

// The category list with the user's choice and the last measures. Interface thread only.
struct EtatNettoyage {
    std::vector<CategorieNettoyage> categories;
    std::map<std::string, bool> selection;
    bool analyse = false;  // some measure has been stored
};

// The list built once at start: every category selected but "shaders".
EtatNettoyage etatNettoyageInitial();

// One category measured, or cleaned when `supprimer`: the files counted are those removed.
// Each folder is walked once, however many of its names the category gives.
resultatAnalyse traiter(const CategorieNettoyage& categorie, bool supprimer);
// Every category measured, in list order.
std::vector<resultatAnalyse> analyser(const std::vector<CategorieNettoyage>& categories);
// Stores each result in its category and marks everything measured.
void appliquerAnalyse(EtatNettoyage& etat, const std::vector<resultatAnalyse>& resultats);
