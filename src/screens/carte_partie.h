#pragma once
// The game-mode card at the top of the optimisations page's last tab: the switch and what the
// watch sees.
#include "interface/dessin.h"

// Answers the y below the card and its margin.
float carteModePartie(dessin& d, float x, float y, float w);
