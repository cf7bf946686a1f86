#pragma once
// Page 4: the graphics card's overclock, behind a consent typed once.
#include "interface/dessin.h"

struct etatOverclock {
    int onglet = 0;
};
extern etatOverclock overclock;

void pageOverclock(dessin& d);
// Also how other pages open the page on a given tab: 0 settings, 1 BIOS assistant, 2 fans.
void choisirOngletOC(int onglet);
// The consent screen's continue button: stores the consent when the typed word is right.
void donnerAccordOC();
