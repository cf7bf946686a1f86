#pragma once
// The performance test's card: its button, the last result beside the reference, the gains.
#include "interface/dessin.h"

#include <string>

// Answers the y below the card.
float carteBench(dessin& d, float x, float y, float w);
// A figure as the card writes it: the format, a decimal comma in every language, the unit.
std::string valeurBench(double valeur, const char* format, const char* unite);
