#pragma once
// The left menu strip, sliding open over the page while the mouse is on it.
#include "interface/dessin.h"
#include "plateforme/composition.h"

float animMenu();
bool menuEnMouvement();
float largeurMenuActuelle();
void dessinerMenu(dessin& d);
// Before a frame over the frozen page: the open menu's background, the same at every width,
// copied from its layer (drawn once per freeze) up to near its moving edge, which the menu
// then draws alone. Nothing when the layer cannot be made.
void poserFondMenu(Composition& c);
// Share of the recommended settings that are in force, 0 to 100.
float scoreOptimisation();
