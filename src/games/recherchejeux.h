#pragma once
// The disk-wide search: games outside every launcher, recognised by the files game engines
// leave beside their executable. Long: background only, once per run.
#include "core/donnees.h"
#include "games/jeu.h"
#include "games/lecture_jeux.h"
#include "plateforme/fichiers.h"

#include <string>
#include <vector>

// The game executable of a folder given its entries, or empty text.
std::string signeJeu(const std::string& dossier, const std::vector<EntreeDossier>& entrees);
std::string nomDuJeu(const std::string& executable);
// Every fixed drive, one after another; links are never entered and no folder twice.
std::vector<JeuPerso> chercherTousLesJeux();

// True only for the first call of the run: the caller then starts the search.
bool premiereRechercheDuLancement();

struct BilanRecherche {
    std::size_t avant = 0;  // games found by the previous search
    std::vector<JeuPerso> trouves;
    Statut ecriture;  // the data file refused the new list: it lasts only this run
    jeuxLus lus;      // detection with the new list
};
// The worker's whole job: search, store "jeux_trouves", detect again.
BilanRecherche rechercherEtDetecter();
