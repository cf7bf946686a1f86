#include "games/liste_dossier.h"

#include "core/chemin_windows.h"
#include "plateforme/plateforme.h"

#include <algorithm>

std::optional<std::vector<EntreeDossier>> entreesTriees(const std::string& dossier) {
    auto entrees = plateforme().fichiers->lister(dossier);
    if (!entrees) return std::nullopt;
    auto& liste = *entrees;
    std::vector<std::pair<std::string, std::size_t>> cles;
    cles.reserve(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i) cles.emplace_back(cleChemin(liste[i].nom), i);
    std::sort(cles.begin(), cles.end());
    std::vector<EntreeDossier> triees;
    triees.reserve(liste.size());
    for (const auto& [cle, i] : cles) triees.push_back(std::move(liste[i]));
    return triees;
}

bool existe(const std::string& chemin) {
    const auto entree = plateforme().fichiers->decrire(chemin);
    return entree && !entree->dossier;
}
