#pragma once
// The overclock settings card: the card's limits and offsets, four presets, two sliders, and
// the apply and reset buttons.
#include "gpu/gpuoc.h"
#include "interface/dessin.h"
#include "programme/lecture_oc.h"

#include <array>
#include <cstdint>

struct presetOC {
    const char* nom;
    std::int32_t coeur;
    std::int32_t memoire;
};
inline constexpr std::array<presetOC, 4> presetsOC = {{
    {"Désactivé", 0, 0},
    {"Léger", 60, 250},
    {"Moyen", 120, 500},
    {"Fort", 180, 800},
}};

// The slider ranges: the card's own, within what the interface offers.
struct plageOC {
    std::int32_t mini;
    std::int32_t maxi;
};
plageOC plageCoeur(const infoOC& info);
plageOC plageMemoire(const infoOC& info);

// Draws the card; answers the height used.
float reglagesGPU(dessin& d, float x, float y, float w);
