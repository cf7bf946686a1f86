#include "games/exe_principal.h"

#include "core/chemin_windows.h"
#include "core/texte.h"
#include "games/exe_systeme.h"
#include "games/liste_dossier.h"
#include "games/tables_jeux.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
constexpr std::size_t entreesMax = 30'000;
constexpr int profondeurMaxExe = 5;
constexpr std::uint64_t tailleMinExe = 65'536;

bool dossierDeSoutien(const std::string& nom) {
    static constexpr std::array<std::string_view, 6> noms = {
        "redist", "_commonredist", "directx", "easyanticheat", "battleye", "support"};
    const auto bas = minuscules(nom);
    return std::find(noms.begin(), noms.end(), bas) != noms.end();
}

struct Parcours {
    std::size_t visites = 0;
    std::string meilleur;
    std::uint64_t tailleMeilleur = 0;

    // False once the entry cap is reached: the walk stops at once.
    bool visiter() { return ++visites <= entreesMax; }

    bool dossier(const std::string& chemin, int profondeur) {
        const auto entrees = entreesTriees(chemin);
        if (!entrees) return true;
        for (const auto& entree : *entrees) {
            if (!visiter()) return false;
            const auto enfant = joindre(chemin, entree.nom);
            if (entree.lien) continue;
            if (entree.dossier) {
                if (profondeur < profondeurMaxExe && !dossierDeSoutien(entree.nom) &&
                    !dossier(enfant, profondeur + 1)) {
                    return false;
                }
            } else if (extension(entree.nom) == ".exe" && !exeExclu(entree.nom) &&
                       (meilleur.empty() || entree.taille > tailleMeilleur) &&
                       !exeSysteme(entree.nom)) {
                meilleur = enfant;
                tailleMeilleur = entree.taille;
            }
        }
        return true;
    }
};
}  // namespace

std::string exePrincipal(const std::string& dossier) {
    const auto propre = cheminPropre(dossier);
    if (!propre || propre->size() <= 3 || dossierInterdit(*propre)) return {};
    const auto depart = plateforme().fichiers->decrire(*propre);
    if (!depart || !depart->dossier || depart->lien || dossierDeSoutien(nomFichier(*propre))) {
        return {};
    }
    Parcours parcours;
    parcours.visiter();
    parcours.dossier(*propre, 0);
    return parcours.tailleMeilleur >= tailleMinExe ? parcours.meilleur : std::string{};
}
