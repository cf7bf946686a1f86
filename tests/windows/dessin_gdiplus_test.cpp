// The primitives drawn by GDI+ for real into a bitmap, checked pixel by pixel.
#include "interface/dessin.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/surface_gdiplus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace Gdiplus::DllExports;

constexpr Couleur noir = 0xFF000000;
constexpr Couleur blanc = 0xFFFFFFFF;

class DessinGdiplus : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(graphiqueWindows()->initGDIPlus());
        ASSERT_EQ(GdipCreateBitmapFromScan0(100, 60, 0, PixelFormat32bppARGB, nullptr, &bitmap_),
                  Gdiplus::Ok);
        ASSERT_EQ(GdipGetImageGraphicsContext(bitmap_, &graphique_), Gdiplus::Ok);
        GdipSetSmoothingMode(graphique_, Gdiplus::SmoothingModeAntiAlias);
        surface_ = std::make_unique<SurfaceGdiplus>(graphique_, 1.0F);
        d_ = std::make_unique<dessin>(*surface_);
        d_->remplir(noir, 0, 0, 100, 60);
    }
    void TearDown() override {
        d_.reset();
        surface_.reset();
        if (graphique_) GdipDeleteGraphics(graphique_);
        if (bitmap_) GdipDisposeImage(bitmap_);
    }
    Couleur pixel(int x, int y) {
        Gdiplus::ARGB c = 0;
        GdipBitmapGetPixel(bitmap_, x, y, &c);
        return c;
    }
    dessin& d() { return *d_; }
    Surface& surface() { return *surface_; }

  private:
    Gdiplus::GpBitmap* bitmap_ = nullptr;
    Gdiplus::GpGraphics* graphique_ = nullptr;
    std::unique_ptr<SurfaceGdiplus> surface_;
    std::unique_ptr<dessin> d_;
};

// GDI+ itself, keeping the texts it was given.
class SurfaceNotee final : public Surface {
  public:
    explicit SurfaceNotee(Surface& s) : s_(s) {}
    void remplirRect(Couleur c, Rect r) override { s_.remplirRect(c, r); }
    void remplir(const Chemin& c, const Pinceau& p) override { s_.remplir(c, p); }
    void tracer(const Chemin& c, const Stylo& s) override { s_.tracer(c, s); }
    void texte(const std::string& t, Police p, Format f, Couleur c, Rect r) override {
        textes.push_back(t);
        s_.texte(t, p, f, c, r);
    }
    Taille mesure(const std::string& t, Police p, Format f, Rect r) override {
        return s_.mesure(t, p, f, r);
    }
    void image(const Image& i, Rect r) override { s_.image(i, r); }
    void clip(Rect r) override { s_.clip(r); }
    void clipChemin(const Chemin& c) override { s_.clipChemin(c); }
    void declip() override { s_.declip(); }
    void decalerVue(float y) override { s_.decalerVue(y); }
    void voiler(Couleur c) override { s_.voiler(c); }

    std::vector<std::string> textes;

  private:
    Surface& s_;
};
}  // namespace

// A line whose advance fits its box but not with the margins GDI+ lays it out with was cut
// short without its "…" under Wine, which ignores the trimming: what is drawn fits its box.
TEST_F(DessinGdiplus, UneLigneQuiNeTientPasFinitParPointsDeSuspension) {
    SurfaceNotee notee(surface());
    dessin d(notee);
    const std::string cpu = "AMD Ryzen 7 7800X3D 8-Core Processor";
    const Police police{1, 12.5F};
    const Format ligne{0, false};
    const float largeur = d.avance(cpu, 1, 12.5F) + 1;
    ASSERT_GT(notee.mesure(cpu, police, ligne, {0, 0, 4000, 100}).w, largeur)
        << "GDI+ lays a line out wider than its advance";
    d.texteAjuste(cpu, 1, blanc, 0, 0, 0, largeur, 28, 12.5F);
    ASSERT_EQ(notee.textes.size(), 1u);
    const auto& dessine = notee.textes[0];
    EXPECT_EQ(dessine.substr(dessine.size() - 3), "…") << dessine;
    EXPECT_LE(notee.mesure(dessine, police, ligne, {0, 0, 4000, 100}).w, largeur) << dessine;
}

// A radius larger than half the height makes a pill: the ends are half discs.
TEST_F(DessinGdiplus, PiluleQuandLeRayonDepasseLaDemiHauteur) {
    d().arrondi(blanc, 10, 10, 80, 20, 50);
    EXPECT_EQ(pixel(50, 20), blanc);
    EXPECT_EQ(pixel(12, 20), blanc) << "the half disc reaches the left edge at mid-height";
    EXPECT_EQ(pixel(11, 11), noir) << "the corner is cut";
    EXPECT_EQ(pixel(88, 28), noir);
}

TEST_F(DessinGdiplus, RienPourUneLargeurNulleOuUnTexteVide) {
    d().arrondi(blanc, 40, 40, 0, 10, 4);
    d().arrondi(blanc, 40, 40, -5, 10, 4);
    d().texte("", 0, blanc, 0, 0, 0, 100, 60, 20);
    for (int y = 0; y < 60; y += 3) {
        for (int x = 0; x < 100; x += 3) ASSERT_EQ(pixel(x, y), noir) << x << "," << y;
    }
}

TEST_F(DessinGdiplus, MelangeAuPixelPres) {
    d().remplir(melange(noir, blanc, 0.5F), 0, 0, 50, 60);
    d().remplir(melange(0xFF204060, 0xFF6080A0, 0.25F), 50, 0, 50, 60);
    EXPECT_EQ(pixel(25, 30), 0xFF808080u);
    EXPECT_EQ(pixel(75, 30), 0xFF305070u);
}

// Under Wine the icon font is missing and "Segoe UI" may be too: texts still draw or draw
// nothing, and never stop the frame.
TEST_F(DessinGdiplus, PolicesAbsentesSansPlantage) {
    d().texte("Vellumtide", 1, blanc, 1, 0, 0, 100, 30, 18);
    d().icone(0xE774, blanc, 0, 30, 100, 30, 19);
    const auto m = d().mesure("Vellumtide", 4, false, 4000, 18);
    EXPECT_GT(m.w, 0);
    bool blancTrouve = false;
    for (int y = 0; y < 30 && !blancTrouve; ++y) {
        for (int x = 0; x < 100 && !blancTrouve; ++x)
            blancTrouve = (pixel(x, y) >> 16 & 0xFF) > 128;
    }
    EXPECT_TRUE(blancTrouve) << "the fallback family draws the title";
}

// Where the system's icon font is missing, as under Wine, the icons come from the built-in
// font: two different icons draw different ink, where a missing glyph's box would be the same.
TEST_F(DessinGdiplus, IconesDessineesSansLaPoliceDuSysteme) {
    d().icone(0xE80F, blanc, 0, 0, 50, 60, 30);
    d().icone(0xE74D, blanc, 50, 0, 50, 60, 30);
    int encre = 0;
    int differences = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 50; ++x) {
            const bool gauche = (pixel(x, y) >> 16 & 0xFF) > 128;
            const bool droite = (pixel(x + 50, y) >> 16 & 0xFF) > 128;
            encre += gauche + droite;
            differences += gauche != droite;
        }
    }
    EXPECT_GT(encre, 200) << "both icons draw";
    EXPECT_GT(differences, 100) << "home and trash are not the same box";
}
