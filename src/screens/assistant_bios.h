#pragma once
// The overclock page's ASSISTANT BIOS tab: four firmware settings, whether each is right, and
// a restart straight into the firmware setup.
#include "interface/dessin.h"

// Returns the y below the assistant.
float assistantBIOS(dessin& d, float x, float y, float largeur);
