#pragma once
#include "interface/dessin.h"

// Page 8: the language, restore points and undoing everything.
void pageOutils(dessin& d);
