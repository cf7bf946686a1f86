#pragma once
// Page 1: the three analyses and the performance test, one per tab.
#include "diagnostics/verif.h"
#include "interface/dessin.h"

struct etatDiagnostic {
    int onglet = 0;  // 0 to 2 the analysis kinds, 3 the performance test
};
extern etatDiagnostic diagnostic;

void pageDiagnostic(dessin& d);
void choisirOngletDiag(int onglet);
// One finding, 74 high; `numero` names its button.
void ligneVerif(dessin& d, int numero, float x, float y, float w, const Verif& verif);
