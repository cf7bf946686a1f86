#pragma once
// The network card at the end of the optimisations page's network tab: the ping test with its
// server field and results, and the DNS flush.
#include "interface/dessin.h"

// Answers the y below the card.
float carteOutilsReseau(dessin& d, float x, float y, float w);
// Green below 40 ms, amber below 90 ms, red from there.
Couleur couleurLatence(double ms);
