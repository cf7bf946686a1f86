#pragma once
// The left menu strip, sliding open over the page while the mouse is on it.
#include "interface/dessin.h"

float animMenu();
bool menuEnMouvement();
float largeurMenuActuelle();
void dessinerMenu(dessin& d);
// Share of the recommended settings that are in force, 0 to 100.
float scoreOptimisation();
