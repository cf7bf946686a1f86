#include "screens/ventilateur.h"

float pageVentilateur(dessin&, float, float y, float) { return y; }
