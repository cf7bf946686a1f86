#pragma once
// The native single-line edit fields: created once, shown only on frames that place them.
#include "interface/dessin.h"
#include "plateforme/fenetre.h"

#include <functional>
#include <string>

struct ChampsUI {
    Champ serveur = -1;
    Champ recherche = -1;
    Champ mot = -1;
    Champ applications = -1;
};
extern ChampsUI champsUI;

Champ creerChamp(const std::string& indication, bool motDePasse, int longueurMax, int styles);
// The four fields of the program, hidden, with their cue banners.
void creerChamps();
void placerChamp(Champ champ, float x, float y, float w, float h);
void boiteChamp(dessin& d, Champ champ, float x, float y, float w);
// What Enter in `champ` does, for the frame that places it.
void surEntree(Champ champ, std::function<void()> action);
// After each paint: every field not placed during the frame is hidden.
void masquerChampsNonPlaces();
// Cue banners in the interface language.
void majIndications();
