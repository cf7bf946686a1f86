#pragma once
// The standby-memory card on the optimisations page's last tab: the figure and the purge.
#include "interface/dessin.h"

// Answers the y below the card and its margin.
float carteMemoire(dessin& d, float x, float y, float w);
