#pragma once
// The games as the user handles them: the list shown with its states, the open sheet, and
// what the user does to one game or to all. Interface thread; the work runs as tasks.
#include "games/jeu.h"
#include "games/lecture_jeux.h"
#include "games/reglages_jeu.h"

#include <cstdint>
#include <string>
#include <vector>

// A game as a click names it: its lower-case path in the list of one generation. The home
// page, the analysis and the disk search replace the list at any time; a click registered on
// the list before then does nothing rather than reach the game now at the same place.
struct refJeu {
    std::string chemin;
    std::uint64_t generation = 0;
    bool operator==(const refJeu&) const = default;
};

struct listeJeux {
    std::vector<Jeu> jeux;
    std::vector<EtatJeu> etats;  // one per game
    bool charge = false;
    bool chargementLance = false;
    // The home page's one reading of the run: started, then ended however it ended.
    bool lectureAccueil = false;
    bool lectureAccueilFinie = false;
    bool recherche = false;  // the disk search runs
    std::uint64_t generation = 0;
    std::uint64_t lecture = 0;  // the number of the reading shown
};
extern listeJeux jeuxAffiches;

struct etatFiche {
    refJeu ouverte;  // an empty path: no sheet
    // The reading's result and the game it belongs to. The recipe is looked up there too, off
    // the interface thread: one state per setting (3, or 4 with a recipe) and its description.
    refJeu lue;
    std::vector<bool> actifs;
    std::string description;
    std::vector<std::string> fichiers;
    bool lecture = false;
    bool relire = false;  // asked again while a reading ran
};
extern etatFiche fiche;
// The Windows settings every game has: the cards drawn before the reading says more.
constexpr int reglagesWindowsJeu = 3;

// Every replacement of the list goes through here: the generation moves on, and an open
// sheet follows its game (read again) or closes when it is gone. A reading that started
// before the one shown changes nothing (false).
bool remplacerJeux(jeuxLus lus);
refJeu refDe(const Jeu& jeu);
// The game a reference names in the current list, none once the list was replaced.
const Jeu* jeuDe(const refJeu& ref);
bool ficheConnue();
// The cards of the open sheet: the settings read, or the Windows ones while unknown.
int cartesFiche();
bool ficheAvecRecette();

void chargerJeux();
// The home page's reading, once per run and without the busy overlay. A list shown by the time
// it ends came from the games page, the disk search or an analysis: it stays.
void chargerJeuxAccueil();
// The disk search, once per run.
void rechercheAutoJeux();
// The disk search now, whether it ran before or not.
void lancerRechercheJeux();
void ouvrirFiche(const refJeu& ref);
void fermerFiche();
// Escape on the games page: the open sheet closes; nothing moves when none is.
void fermerFicheOuverte();
void lireEtatFiche(const refJeu& ref);
void optimiserJeu(const refJeu& ref, bool appliquer);
void basculerOptimJeu(const refJeu& ref, int position);
void optimiserTousLesJeux();
void ajouterJeu();
