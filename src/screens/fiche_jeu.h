#pragma once
// The sheet of the open game: its banner, its settings with a switch each, apply all, undo
// all, and what the program changes for it.
#include "interface/dessin.h"

void ficheJeu(dessin& d);
