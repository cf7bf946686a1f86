#pragma once
// Horizontal sliders, and their registry read by the drag.
#include "interface/dessin.h"

#include <functional>
#include <string>

// `regler` follows every step of a drag; `lacher`, when given, gets the value once, at the
// release: what is too slow for every step (a write of the data file) belongs there.
void glisseur(dessin& d, const std::string& id, int valeur, int mini, int maxi, int pas,
              std::function<void(int)> regler, float x, float y, float w,
              std::function<void(int)> lacher = nullptr);
// Drag step: called on the press and on every move while the button is held.
void glisserA(const std::string& id, float x);
// End of the drag of that slider.
void lacherGlisseur(const std::string& id);
