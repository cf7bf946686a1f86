#pragma once
// The one modal dialog.
#include "interface/dessin.h"
#include "interface/ui.h"
#include "plateforme/composition.h"

#include <string>
#include <vector>

// Replaces any open dialog.
void ouvrirModale(bool sansCroix, const std::string& titre, const std::string& texte, int icone,
                  Couleur couleur, std::vector<boutonModale> boutons);
void fermerModale();
bool modaleOuverte();
// Escape: presses the cancelling button, else closes as the cross does; a dialog with neither
// stays. A dialog not on screen yet takes no key.
void annulerModale();
// Enter: presses the primary button.
void validerModale();
// `calques`: over the frozen page, the card comes from a layer drawn once and blended at
// each step; none draws it whole.
void dessinerModale(dessin& d, Composition* calques = nullptr);
