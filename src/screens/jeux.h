#pragma once
// The games page: a cover tile per game, or the open game's sheet.
#include "games/jeu.h"
#include "interface/dessin.h"

void pageJeux(dessin& d);
void tuileJeu(dessin& d, const Jeu& jeu, float x, float y, float w, float h, float survol);
