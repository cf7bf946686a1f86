#pragma once
// Games known only through their publisher's uninstall entry.
#include "games/jeu.h"

#include <vector>

std::vector<Jeu> jeuxDesEditeurs();
