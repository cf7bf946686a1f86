#pragma once
// The drawing surface over a GDI+ graphics object that the window prepared (world scale,
// anti-aliasing, text rendering). Fonts, families and formats are cached for the whole run;
// everything else is released before each call returns.
#include "plateforme/surface.h"
#include "plateforme/windows/image_gdiplus.h"

#include <cstdint>
#include <span>

class SurfaceGdiplus final : public Surface {
  public:
    // `pixels`: the bitmap the graphics object draws on, when the caller has it at hand.
    SurfaceGdiplus(Gdiplus::GpGraphics* graphique, float echelleMonde,
                   std::span<std::uint32_t> pixels = {})
        : graphique_(graphique), echelle_(echelleMonde), pixels_(pixels) {}

    void remplirRect(Couleur couleur, Rect r) override;
    void remplir(const Chemin& chemin, const Pinceau& pinceau) override;
    void tracer(const Chemin& chemin, const Stylo& stylo) override;
    void texte(const std::string& texte, Police police, Format format, Couleur couleur,
               Rect r) override;
    Taille mesure(const std::string& texte, Police police, Format format, Rect r) override;
    void image(const Image& image, Rect r) override;
    void clip(Rect r) override;
    void clipChemin(const Chemin& chemin) override;
    void declip() override;
    void decalerVue(float y) override;
    // On the bitmap's pixels when known: GDI+ under Wine blends a window-sized fill at
    // several times the cost.
    void voiler(Couleur couleur) override;

  private:
    bool remplirDegrade(const Chemin& chemin, const Pinceau& pinceau);

    Gdiplus::GpGraphics* graphique_;
    float echelle_;
    int lignesDecalees_ = 0;
    std::span<std::uint32_t> pixels_;
};
