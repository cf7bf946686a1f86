#pragma once
// Horizontal sliders, and their registry read by the drag.
#include "interface/dessin.h"

#include <functional>
#include <string>

void glisseur(dessin& d, const std::string& id, int valeur, int mini, int maxi, int pas,
              std::function<void(int)> regler, float x, float y, float w);
// Drag step: called on the press and on every move while the button is held.
void glisserA(const std::string& id, float x);
