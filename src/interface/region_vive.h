#pragma once
// A part of the page that may be drawn again alone while only it moves (the home page's
// gauges ease at every frame and follow the tick): the rest of the frame is kept from the
// last full paint. Anything else that changes, moves or lies over it brings a full frame.
#include "interface/dessin.h"

#include <functional>

// Draws the part now, inside `r` (logical units), and keeps how to draw it again. A part
// that registers a zone or places a field is never drawn alone.
void regionVive(dessin& d, Rect r, std::function<void(dessin&)> dessiner);

// Hooks of the full frame, around everything it draws.
void debutImageEntiere();
void finImageEntiere();
// Something shown changed (`redessiner`): the next frame is a full one.
void imageEntiereDue();
// The tick saw readings move: only the part when all of them are its own.
void repeindreVivants();
void oublierRegionVive();
