#pragma once
// The overclock page's ASSISTANT BIOS tab: four firmware settings, whether each is right, and
// a restart straight into the firmware setup.
#include "interface/dessin.h"

#include <cstdint>
#include <string>

// Returns the y below the assistant.
float assistantBIOS(dessin& d, float x, float y, float largeur);
// One check's badge, its right edge 16 before `droite`: "Vérification…" until the checks are
// read. Returns its width.
float badgeBIOS(dessin& d, int etat, bool lu, float droite, float y);
// Whether the GPU fans already cool well enough: a curve that is not the quiet one, or a fixed
// speed of at least 60 %.
bool ventilationSuffisante(const std::string& mode, std::int32_t vitesseFixe);
