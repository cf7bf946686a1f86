#pragma once
// Everything the program can change for one game, and the runs that apply it to one game or
// to every game. Background workers only: each setting reads the system afresh.
#include "games/jeu.h"
#include "games/jeuxconfig.h"
#include "games/reglages_jeu.h"
#include "settings/reglage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The three Windows settings, then the graphics-file setting when a recipe fits: three or
// four, always in that order. None for a path that is no clean Windows path.
std::vector<std::unique_ptr<Reglage>> optimsJeu(const Jeu& jeu);
std::optional<configJeu> recetteDuJeu(const Jeu& jeu);

// Applies every setting not in force (or undoes every one in force); the errors' texts in
// the settings' order.
std::vector<std::string> optimiserUnJeu(const Jeu& jeu, bool appliquer);

struct BilanTousLesJeux {
    int changements = 0;
    // Games with at least one setting refused, once each in the order met; those running at
    // the time apart, as they only need closing.
    std::vector<std::string> ouverts;
    std::vector<std::string> refuses;
    std::vector<EtatJeu> etats;  // read again afterwards, one per game
};
BilanTousLesJeux optimiserLesJeux(const std::vector<Jeu>& jeux);
