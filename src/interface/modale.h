#pragma once
// The one modal dialog.
#include "interface/dessin.h"
#include "interface/ui.h"

#include <string>
#include <vector>

// Replaces any open dialog.
void ouvrirModale(bool sansCroix, const std::string& titre, const std::string& texte, int icone,
                  Couleur couleur, std::vector<boutonModale> boutons);
void fermerModale();
bool modaleOuverte();
void dessinerModale(dessin& d);
