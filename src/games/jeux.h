#pragma once
// The list of games installed on the PC, built afresh at every call (background only).
#include "games/jeu.h"

#include <vector>

std::vector<Jeu> detecterJeux();
