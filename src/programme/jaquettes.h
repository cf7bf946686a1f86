#pragma once
// A game's artwork for drawing: from memory, the look-up worker started when needed.
#include "games/jeu.h"
#include "plateforme/graphique.h"

#include <string>

// None while the image is looked for or when there is none: the page draws its placeholder.
const Image* imageJeu(const Jeu& jeu, const std::string& fichier);
