#pragma once
// Artwork drawn to fill a rectangle, as covers are: cropped, centred, with rounded corners.
#include "interface/dessin.h"

// Nothing for no image or one without pixels.
void imageCouverture(dessin& d, const Image* image, float x, float y, float w, float h, float r);
