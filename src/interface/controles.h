#pragma once
// The reusable controls: each draws itself every frame and registers its own click zone.
#include "interface/dessin.h"

#include <functional>
#include <string>

// Kinds of button.
enum { boutonPrincipal = 0, boutonSecondaire = 1, boutonFantome = 2, boutonDanger = 3 };

void bouton(dessin& d, const std::string& id, const std::string& texte, char32_t icone, int genre,
            std::function<void()> action, float x, float y, float w, float h);
void interrupteur(dessin& d, const std::string& id, bool actif, bool terne, float x, float y);
void caseACocher(dessin& d, const std::string& id, bool cochee, float x, float y);
float badge(dessin& d, const std::string& texte, Couleur couleur, float x, float y);
