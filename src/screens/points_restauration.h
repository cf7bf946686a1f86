#pragma once
// The restore points' card of the tools page: the list, each with its way back.
#include "interface/dessin.h"

float cartePointsRestauration(dessin& d, float x, float y, float w);
