#pragma once
// The overclock page's VENTILATEUR tab: the graphics card's fans and their mode.
#include "interface/dessin.h"

// Returns the y below the tab.
float pageVentilateur(dessin& d, float x, float y, float largeur);
