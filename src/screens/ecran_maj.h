#pragma once
// The update screen: the whole window once an update is known.
#include "interface/dessin.h"

void dessinerEcranMaj(dessin& d);
