#pragma once
// The off-screen bitmaps behind the window's paint, and the GDI+ set-up every frame is drawn
// with. The benchmark composes frames through the same code as the window.
#include "plateforme/composition.h"
#include "plateforme/windows/fonctions_gdiplus.h"
#include "plateforme/windows/poignee.h"

#include <cstdint>
#include <memory>

inline Gdiplus::GpStatus supprimerGraphique(Gdiplus::GpGraphics* graphique) {
    return gdip().GdipDeleteGraphics(graphique);
}
using GraphiqueGdiplus = Poignee<Gdiplus::GpGraphics*, supprimerGraphique>;

// Smoothing, text hint, interpolation, pixel offset, compositing, then the world scale
// `echelle`: the order matters to GDI+.
void reglerGraphique(Gdiplus::GpGraphics* graphique);
// A graphics object on that context, already set up; empty when GDI+ refuses it.
GraphiqueGdiplus graphiqueSur(HDC contexte);

// A memory context holding a 32-bit top-down DIB section. On release the previous bitmap is
// selected back before the bitmap and then the context are deleted.
class TamponDIB {
  public:
    using Contexte = Poignee<HDC, DeleteDC>;
    using Bitmap = Poignee<HBITMAP, DeleteObject>;

    TamponDIB(Contexte contexte, Bitmap bitmap, void* pixels, int largeur, int hauteur);
    ~TamponDIB();
    TamponDIB(const TamponDIB&) = delete;
    TamponDIB& operator=(const TamponDIB&) = delete;

    HDC contexte() const { return contexte_.get(); }
    HBITMAP bitmap() const { return bitmap_.get(); }
    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }
    // Row 0 is the top row; each pixel is one word, 0xAARRGGBB.
    std::uint32_t* pixels() const { return pixels_; }

  private:
    Contexte contexte_;
    Bitmap bitmap_;
    HGDIOBJ precedent_;
    std::uint32_t* pixels_;
    int largeur_;
    int hauteur_;
};

// Compatible with `reference`; none for an empty size or when the system refuses.
std::unique_ptr<TamponDIB> creerDIB(HDC reference, int largeur, int hauteur);

// The frame being composed and the background it starts from, both of the client size; the
// scroll cache, the frozen page and a moving layer's buffer, made on first need.
class TamponsPeinture final : public Composition {
  public:
    // Both are made again, and the background redrawn, when the size changed. False when
    // they cannot be made (a minimised window has an empty client area).
    bool preparer(HDC reference, int largeur, int hauteur);
    // One frame, of whichever kind the interface chooses.
    void composer();
    // The background copied, then one full frame drawn over it.
    void composerComplet();
    // The next frame as the interface asks for it: a part alone over the last frame when it
    // may, a full one otherwise and always on new buffers.
    void composerSuivante();
    // Valid after a successful `preparer`.
    const TamponDIB& arriere() const { return *arriere_; }
    // All go; the next `preparer` makes them again.
    void liberer();
    bool presents() const { return arriere_ != nullptr; }

    int largeur() const override { return arriere_ ? arriere_->largeur() : 0; }
    int hauteur() const override { return arriere_ ? arriere_->hauteur() : 0; }
    void dessiner(bool depuisFond, const std::function<void(Surface&)>& trace) override;
    bool figer() override;
    bool reprendreFige() override;
    int largeurCache() const override { return cache_ ? cache_->largeur() : 0; }
    int lignesCache() const override { return cache_ ? cache_->hauteur() : 0; }
    bool creerCache(int lignes) override;
    void dessinerCache(const std::function<void(Surface&)>& trace) override;
    void copierCache(int x, int y, int ligneSource) override;
    bool dessinerCalque(int largeur, int hauteur, bool translucide,
                        const std::function<void(Surface&)>& trace) override;
    bool copierCalque(int colonnes) override;
    bool poserCalque(int x, int largeur, int hauteur, int ligne) override;
    void libererSecondaires() override;

  private:
    std::unique_ptr<TamponDIB> arriere_;
    std::unique_ptr<TamponDIB> fond_;
    std::unique_ptr<TamponDIB> cache_;
    std::unique_ptr<TamponDIB> fige_;
    std::unique_ptr<TamponDIB> calque_;
    // The same layer over white; none for an opaque one.
    std::unique_ptr<TamponDIB> calqueBlanc_;
    // The graphics object of the drawing under way, which a freeze flushes.
    Gdiplus::GpGraphics* enCours_ = nullptr;
    // The back buffer holds a full frame: a part may be drawn over it.
    bool cadrePlein_ = false;
};
