#pragma once
// Start-up of the display stack and image decoding.
#include "plateforme/registre.h"

#include <memory>

class Image {
  public:
    virtual ~Image() = default;
    virtual int largeur() const = 0;
    virtual int hauteur() const = 0;
};

class ServiceGraphique {
  public:
    virtual ~ServiceGraphique() = default;
    // Declares system DPI awareness; answers the scale factor (dpi / 96), 1.0 when unknown.
    virtual float initDPI() = 0;
    virtual bool initGDIPlus() = 0;
    // None for an empty list or bytes that are not an image.
    virtual std::unique_ptr<Image> chargerImage(const Octets& octets) = 0;
    // A copy of exactly `largeur` x `hauteur` pixels, the source scaled to cover it and its
    // excess cut equally on both sides: drawn at that size, it needs no scaling. None for an
    // empty size or a source without pixels.
    virtual std::unique_ptr<Image> vignette(const Image& source, int largeur, int hauteur) = 0;
};
