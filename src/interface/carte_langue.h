#pragma once
#include "interface/dessin.h"

// The language card of the tools page; answers the y below it.
float carteLangue(dessin& d, float x, float y, float w);
