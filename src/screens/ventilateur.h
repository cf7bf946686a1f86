#pragma once
// The overclock page's VENTILATEUR tab: the graphics card's fans and their mode.
#include "gpu/courbe_ventilo.h"
#include "interface/dessin.h"

#include <string>

// Returns the y below the tab.
float pageVentilateur(dessin& d, float x, float y, float largeur);
// The curve card with the current temperature on it (none outside 30..90 °C); returns the y
// below it.
float dessinerCourbe(dessin& d, const courbeVentilo& points, int temperature, float x, float y,
                     float largeur);
// The French title of a mode's card: "Automatique" for "".
std::string titreModeVentilo(const std::string& mode);
