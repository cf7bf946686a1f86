#pragma once
// The list of games installed on the PC, built afresh at every call (background only).
#include "games/jeu.h"
#include "plateforme/resultat.h"

#include <string>
#include <string_view>
#include <vector>

std::vector<Jeu> detecterJeux();
// The clean path when it can be a game's executable, from any source: on a drive of this PC,
// in a folder of its own (not a drive root, a Program Files root or the Windows folder), not
// named like one of Windows' own programs. Otherwise why not, in the user's words.
Resultat<std::string> executableDeJeu(std::string_view chemin);
