#pragma once
// Parts of the page that may be drawn again alone while only they move (the home page's
// gauges ease at every frame and follow the tick): the rest of the frame is kept from the
// last full paint, and a part whose figures did not move is not drawn either. Anything else
// that changes, moves or lies over them brings a full frame.
#include "interface/dessin.h"

#include <functional>

// Draws the part now and keeps how to draw it again. It lies inside `r` (logical units),
// which it covers opaquely: drawn alone, nothing is put under it first. A part that
// registers a zone or places a field is never drawn alone.
void regionVive(dessin& d, Rect r, std::function<void(dessin&)> dessiner);

// Hooks of the full frame, around everything it draws.
void debutImageEntiere();
void finImageEntiere();
// Something shown changed (`redessiner`): the next frame is a full one.
void imageEntiereDue();
// The tick saw readings move: only the parts that drew them when all of them are theirs.
void repeindreVivants();
void oublierRegionVive();
