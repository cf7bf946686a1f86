#pragma once
// Page 3: every setting as a card with its switch, by tab, search and filter.
#include "interface/dessin.h"
#include "settings/reglage.h"

#include <string>

struct etatOptimisations {
    int onglet = 0;
    std::string filtre;  // "", "recommandees", "actives", "inactives"
    bool menuFiltre = false;
    bool recherche = false;
};
extern etatOptimisations optimisations;

void pageOptimisations(dessin& d);
void choisirOnglet(int onglet);
void ouvrirRecherche();
void fermerRecherche();
// Trimmed and lower-cased; empty while the search is closed.
std::string texteRecherche();
bool garderOptim(const std::string& recherche, const InfoReglage& info);
float hauteurCarteOptim(dessin& d, float largeur, const InfoReglage& info);
void carteOptim(dessin& d, int index, float x, float y, float largeur, float hauteur,
                const InfoReglage& info);
