#pragma once
// The tab strip some pages show in place of their header.
#include "interface/dessin.h"

#include <functional>
#include <string>
#include <vector>

struct styleOnglets {
    std::string prefixeZone;  // zone id = prefix + label
    std::string prefixeAnim;  // animation key = prefix + label
    Couleur souligne1;        // underline gradient, left to right
    Couleur souligne2;
};

// `choisi` is -1 when no tab is shown as selected.
void barreOnglets(dessin& d, const std::vector<std::string>& libelles, int choisi,
                  const styleOnglets& style, const std::function<void(int)>& choisir);
