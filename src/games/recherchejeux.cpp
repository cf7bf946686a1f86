#include "games/recherchejeux.h"

#include "core/chemin_windows.h"
#include "core/texte.h"
#include "games/exe_systeme.h"
#include "games/jeux.h"
#include "games/liste_dossier.h"
#include "games/tables_jeux.h"
#include "plateforme/plateforme.h"

#include <atomic>
#include <set>

namespace {
constexpr int profondeurMaxJeu = 6;
constexpr std::uint64_t tailleMinJeu = 1'048'576;

struct Recherche {
    std::set<std::string> pris;
    std::set<std::string> vus;  // folders, normalised: none is walked twice
    std::vector<JeuPerso> trouves;

    void visiter(const std::string& dossier, int profondeur) {
        if (!vus.insert(cleChemin(dossier)).second) return;
        const auto entrees = entreesTriees(dossier);
        if (!entrees) return;
        const auto exe = signeJeu(dossier, *entrees);
        if (!exe.empty()) {
            if (pris.insert(cleChemin(exe)).second) trouves.push_back({nomDuJeu(exe), exe});
            return;
        }
        if (profondeur >= profondeurMaxJeu) return;
        for (const auto& entree : *entrees) {
            const auto nom = cleChemin(entree.nom);
            if (!entree.dossier || entree.lien || nom.starts_with('.') ||
                dossierExcluDeLaRecherche(nom)) {
                continue;
            }
            visiter(joindre(dossier, entree.nom), profondeur + 1);
        }
    }
};

std::atomic<bool> rechercheLancee{false};
}  // namespace

std::string signeJeu(const std::string& dossier, const std::vector<EntreeDossier>& entrees) {
    bool jeu = false;
    std::vector<const EntreeDossier*> candidats;
    for (const auto& entree : entrees) {
        const auto nom = cleChemin(entree.nom);
        if (entreeSignature(nom)) {
            jeu = true;
        } else if (nom.ends_with("-win64-shipping.exe")) {
            return joindre(dossier, entree.nom);
        } else if (!entree.dossier && nom.ends_with(".exe") && !exeExclu(entree.nom)) {
            candidats.push_back(&entree);
        }
    }
    if (!jeu) return {};
    const EntreeDossier* meilleur = nullptr;
    for (const auto* candidat : candidats) {
        // A link's size is the link's own, not the game's.
        if (candidat->lien || (meilleur && candidat->taille <= meilleur->taille) ||
            exeSysteme(candidat->nom)) {
            continue;
        }
        meilleur = candidat;
    }
    if (!meilleur || meilleur->taille < tailleMinJeu) return {};
    return joindre(dossier, meilleur->nom);
}

std::string nomDuJeu(const std::string& executable) {
    auto dossier = dossierParent(executable);
    for (int n = 0; n < 5 && dossierSauteParNomDuJeu(cleChemin(nomFichier(dossier))); ++n) {
        dossier = dossierParent(dossier);
    }
    const auto nom = nomFichier(dossier);
    if (nom.size() > 3) return nom;
    const auto fichier = nomFichier(executable);
    return fichier.substr(0, fichier.find_last_of('.'));
}

std::vector<JeuPerso> chercherTousLesJeux() {
    Recherche recherche;
    for (const auto& disque : plateforme().fichiers->disquesFixes()) recherche.visiter(disque, 0);
    return recherche.trouves;
}

bool premiereRechercheDuLancement() { return !rechercheLancee.exchange(true); }

BilanRecherche rechercherEtDetecter() {
    BilanRecherche bilan;
    bilan.avant = jeuxTrouves().size();
    bilan.trouves = chercherTousLesJeux();
    bilan.ecriture = memoriserJeuxTrouves(bilan.trouves);
    bilan.lus = lireJeux();
    return bilan;
}
