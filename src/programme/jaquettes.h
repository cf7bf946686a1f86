#pragma once
// A game's artwork for drawing: from memory, the look-up worker started when needed.
#include "games/jeu.h"
#include "games/jeuximages.h"
#include "plateforme/graphique.h"

#include <string>

// The pixels a rectangle of logical size w x h covers on the screen.
tailleVignette vignetteDe(float w, float h);
// The image kept at the size of a w x h rectangle. None while it is looked for or when there
// is none: the page draws its placeholder.
const Image* imageJeu(const Jeu& jeu, const std::string& fichier, float w, float h);
