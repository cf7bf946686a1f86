#pragma once
// A linear gradient as a texture of device pixels, its colours worked out here rather than
// by GDI+. GDI+ evaluates a gradient brush from the corner of the area it fills, through
// the world transform: the same card drawn at another row, or cut by the view's edge, comes
// out a level apart here and there. A texture laid at whole device coordinates and read
// through a transform that only moves by whole pixels gives every pixel the same colour
// wherever the card is drawn.
#include "plateforme/surface.h"
#include "plateforme/windows/fonctions_gdiplus.h"

#include <cstdint>
#include <vector>

struct BoiteDevice {
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;
    bool operator==(const BoiteDevice&) const = default;
};

// The colours of a gradient whose ends are given in device pixels, for the pixels of
// `boite`, row by row, each taken at its centre and held at the ends' colours beyond them.
std::vector<std::uint32_t> pixelsDegrade(const Pinceau& p, const BoiteDevice& boite);

// A texture brush for the gradient over `boite`, placed at its corner in world space; the
// brush belongs to a small cache of this thread. None when it cannot be made, or when the
// box is too large to be worth it.
Gdiplus::GpTexture* textureDegrade(const Pinceau& p, BoiteDevice boite);

// The textures this thread keeps go, as the frame buffers do when the window is minimised.
void oublierTexturesDegrade();
