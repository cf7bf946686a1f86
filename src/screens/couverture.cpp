#include "screens/couverture.h"

#include "interface/pages.h"

void imageCouverture(dessin& d, const Image* image, float x, float y, float w, float h, float r) {
    if (!image || image->largeur() <= 0 || image->hauteur() <= 0 || w <= 0 || h <= 0) return;
    const float iw = static_cast<float>(image->largeur());
    const float ih = static_cast<float>(image->hauteur());
    // The image is scaled to cover the target; the clip cuts the excess equally on both sides.
    float dw = w;
    float dh = h;
    if (iw * h > w * ih) {
        dw = iw * h / ih;
    } else {
        dh = ih * w / iw;
    }
    d.clipArrondi(x, y, w, h, r);
    d.image(image, x - (dw - w) / 2, y - (dh - h) / 2, dw, dh);
    reprendreClipPage(d);
}
