#include "screens/assistant_bios.h"

float assistantBIOS(dessin&, float, float y, float) { return y; }
