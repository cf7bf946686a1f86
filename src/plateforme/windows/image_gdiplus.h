#pragma once
// A decoded image as GDI+ holds it, for the drawing code of this backend.
#include "plateforme/graphique.h"
#include "plateforme/windows/fonctions_gdiplus.h"
#include "plateforme/windows/poignee.h"

#include <utility>

inline ULONG relacherFlux(IStream* flux) { return flux->Release(); }

class ImageGdiplus final : public Image {
  public:
    using Flux = Poignee<IStream*, relacherFlux>;
    // GDI+ may read the stream again when drawing: the image keeps it alive.
    ImageGdiplus(Flux flux, Gdiplus::GpBitmap* bitmap) : flux_(std::move(flux)), bitmap_(bitmap) {}
    int largeur() const override;
    int hauteur() const override;
    Gdiplus::GpBitmap* bitmap() const { return bitmap_.get(); }

  private:
    static Gdiplus::GpStatus disposer(Gdiplus::GpBitmap* bitmap) {
        return gdip().GdipDisposeImage(bitmap);
    }
    Flux flux_;
    Poignee<Gdiplus::GpBitmap*, disposer> bitmap_;
};
