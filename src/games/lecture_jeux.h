#pragma once
// One reading of the games list with its states, numbered when it starts. Several producers
// (the page's load, the disk search, the home page, the analyses) read it on their own
// workers and may finish in any order: the list shown is replaced only by a reading that
// started after the one it came from.
#include "games/jeu.h"
#include "games/reglages_jeu.h"

#include <cstdint>
#include <vector>

struct jeuxLus {
    std::uint64_t numero = 0;
    std::vector<Jeu> jeux;
    std::vector<EtatJeu> etats;  // one per game
};

// The next number, greater than every one handed out before (any thread).
std::uint64_t numeroterLecture();
// Detection and `etatJeux`. Background only.
jeuxLus lireJeux();
