#pragma once
#include "interface/dessin.h"

// Page 7: the programs started at logon, each with its switch.
void pageDemarrage(dessin& d);
