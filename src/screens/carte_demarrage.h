#pragma once
#include "interface/dessin.h"

// The tools page's card that turns the start with Windows on and off; answers the y below it.
float carteDemarrage(dessin& d, float x, float y, float w);
