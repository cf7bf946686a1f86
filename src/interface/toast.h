#pragma once
// The transient notification at the bottom right.
#include "interface/dessin.h"

#include <string>

void toast(const std::string& texte, bool erreur);
bool toastVisible();
void dessinerToast(dessin& d);
