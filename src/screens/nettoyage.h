#pragma once
// Page 6: the cleanup categories with their check boxes and measures, and the total the
// selection would free.
#include "interface/dessin.h"

void pageNettoyage(dessin& d);
