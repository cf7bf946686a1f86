#pragma once
// Page 0: where the PC stands, what to do in one click, and the live usage.
#include "interface/dessin.h"

void pageAccueil(dessin& d);
// The PC illustration of the state card, centred on x.
void dessinerPC(dessin& d, float x, float y);
