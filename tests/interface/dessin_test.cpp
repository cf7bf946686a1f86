#include "interface/dessin.h"

#include "core/donnees.h"
#include "interface/langue.h"
#include "surface_enregistree.h"
#include "test_pc.h"

#include <gtest/gtest.h>

namespace {
using Genre = OperationDessin::Genre;

std::vector<Rect> boitesDesArcs(const Chemin& c) {
    std::vector<Rect> boites;
    for (const auto& m : c.morceaux) boites.push_back(std::get<ArcChemin>(m).boite);
    return boites;
}

bool egales(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

class Dessin : public ::testing::Test {
  protected:
    SurfaceEnregistree surface;
    dessin d{surface};
};
}  // namespace

TEST(CheminArrondi, CoinsSelonLaTaille) {
    const struct {
        const char* cas;
        Rect r;
        float rayon;
        float diametre;
    } cas[] = {
        {"ordinaire", {10, 20, 100, 40}, 10, 20},
        {"pilule : rayon ramené à la demi-hauteur", {0, 0, 100, 16}, 10, 16},
        {"étroit : la largeur sert de diamètre", {0, 0, 12, 40}, 10, 12},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const auto chemin = cheminArrondi(c.r.x, c.r.y, c.r.w, c.r.h, c.rayon);
        EXPECT_TRUE(chemin.ferme);
        const float d = c.diametre;
        const Rect attendu[] = {{c.r.x, c.r.y, d, d},
                                {c.r.x + c.r.w - d, c.r.y, d, d},
                                {c.r.x + c.r.w - d, c.r.y + c.r.h - d, d, d},
                                {c.r.x, c.r.y + c.r.h - d, d, d}};
        const auto boites = boitesDesArcs(chemin);
        ASSERT_EQ(boites.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(egales(boites[i], attendu[i])) << i;
        const float debuts[] = {180, 270, 0, 90};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(std::get<ArcChemin>(chemin.morceaux[i]).debut, debuts[i]);
            EXPECT_EQ(std::get<ArcChemin>(chemin.morceaux[i]).balayage, 90);
        }
    }
}

TEST(Couleurs, MelangeEtAlpha) {
    EXPECT_EQ(melange(0xFF102030, 0x80405060, -0.5F), 0xFF102030u);
    EXPECT_EQ(melange(0xFF102030, 0x80405060, 0), 0xFF102030u);
    EXPECT_EQ(melange(0xFF102030, 0x80405060, 1), 0x80405060u);
    EXPECT_EQ(melange(0xFF102030, 0x80405060, 7), 0x80405060u);
    EXPECT_EQ(melange(0xFF000000, 0xFFFFFFFF, 0.5F), 0xFF808080u) << "127.5 + 0.5, truncated";
    EXPECT_EQ(alpha(0x12345678, 14.9F), 0x0E345678u);
    EXPECT_EQ(alpha(0xFF345678, 300), 0x2C345678u) << "the low 8 bits of the integer part";
}

// Progress bars at 0 %, arcs of nothing, empty texts: nothing reaches the surface.
TEST_F(Dessin, RienADessiner) {
    d.arrondi(0xFFFFFFFF, 0, 0, 0, 10, 4);
    d.arrondi(0xFFFFFFFF, 0, 0, 10, -1, 4);
    d.arrondiDegrade(0xFFFFFFFF, 0xFF000000, 0, 0, -3, 10, 4);
    d.arrondiDegradeV(0xFFFFFFFF, 0xFF000000, 0, 0, 10, 0, 4);
    d.arc(0xFFFFFFFF, 50, 50, 10, 90, 0, 3);
    d.arcDegrade(0xFFFFFFFF, 0xFF000000, 50, 50, 10, 90, 0.4F, 3);
    d.texte("", 0, 0xFFFFFFFF, 0, 0, 0, 100, 20, 12);
    d.image(nullptr, 0, 0, 10, 10);
    EXPECT_TRUE(surface.operations().empty());
    d.arc(0xFFFFFFFF, 50, 50, 10, 90, 0.4F, 3);
    d.arcDegrade(0xFFFFFFFF, 0xFF000000, 50, 50, 10, 90, 0.5F, 3);
    EXPECT_EQ(surface.operations().size(), 2u) << "only a zero sweep is nothing for a plain arc";
}

TEST_F(Dessin, DegradesEtArcs) {
    d.arrondiDegrade(0xFF8B5CF6, 0xFF6D28D9, 10, 20, 100, 30, 9);
    d.arrondiDegradeV(0xFF8B5CF6, 0xFF6D28D9, 10, 20, 100, 30, 9);
    d.arcDegrade(0xFF8B5CF6, 0xFF6D28D9, 50, 60, 20, -90, 180, 6);
    const auto& ops = surface.operations();
    ASSERT_EQ(ops.size(), 3u);
    const auto points = [](const Pinceau& p) {
        return std::vector<float>{p.de.x, p.de.y, p.a.x, p.a.y};
    };
    EXPECT_EQ(points(ops[0].pinceau), (std::vector<float>{9, 20, 111, 50}));
    EXPECT_EQ(points(ops[1].pinceau), (std::vector<float>{10, 19, 10, 51}));
    EXPECT_EQ(points(ops[2].pinceau), (std::vector<float>{30, 40, 70, 80}));
    EXPECT_TRUE(ops[2].boutsRonds);
    const auto arc = std::get<ArcChemin>(ops[2].chemin.morceaux.at(0));
    EXPECT_TRUE(egales(arc.boite, {30, 40, 40, 40}));
    EXPECT_EQ(arc.debut, -90);
    EXPECT_EQ(arc.balayage, 180);
}

TEST_F(Dessin, CarteSurvolEclaircieParLeSurvol) {
    carteSurvol(d, 10, 10, 200, 80, 16, 1);
    carte(d, 10, 10, 200, 80);
    const auto& ops = surface.operations();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].pinceau.couleur, 0xFF1E1929u);
    EXPECT_EQ(ops[1].pinceau.couleur, 0x1EFFFFFFu) << "white at alpha 14 + 16";
    EXPECT_EQ(ops[1].largeur, 1);
    EXPECT_TRUE(
        egales(std::get<ArcChemin>(ops[1].chemin.morceaux[0]).boite, {10.5F, 10.5F, 32, 32}));
    EXPECT_EQ(ops[2].pinceau.couleur, 0xFF16121Fu);
    EXPECT_EQ(ops[3].pinceau.couleur, 0x0EFFFFFFu);
}

// The whole line is centred, each piece then follows at its own advance.
TEST_F(Dessin, LigneDeSegmentsCentreeEnEntier) {
    d.ligneSegments({{"ab", 0, 0xFF111111}, {"cde ", 1, 0xFF222222}}, 1, 100, 5, 20, 10);
    const auto& ops = surface.operations();
    ASSERT_EQ(ops.size(), 2u);
    // Advances at size 10 are 5 per character, the trailing space included: 10 and 20.
    EXPECT_TRUE(egales(ops[0].rect, {85, 5, 20, 20}));
    EXPECT_TRUE(egales(ops[1].rect, {95, 5, 30, 20}));
    EXPECT_EQ(ops[1].police.style, 1);
    EXPECT_EQ(ops[1].pinceau.couleur, 0xFF222222u);
    EXPECT_EQ(ops[0].format.alignement, 0);
}

// Advances at size 10 are 5 per character: a box of 50 holds ten, the "…" included.
TEST_F(Dessin, TexteAjusteFiniParPointsDeSuspension) {
    const struct {
        float largeur;
        const char* dessine;
    } cas[] = {
        {100, "Mode de démarrage"},
        {85, "Mode de démarrage"},
        {50, "Mode de d…"},
        {42, "Mode de…"},
        {25, "Mode…"},
        {24, "Mod…"},
        {5, "…"},
        {4, nullptr},
    };
    for (const auto& c : cas) {
        surface.effacer();
        d.texteAjuste("Mode de démarrage", 2, 0xFFFFFFFF, 0, 10, 20, c.largeur, 44, 10);
        const auto textes = surface.textes();
        if (!c.dessine) {
            EXPECT_TRUE(textes.empty()) << c.largeur;
            continue;
        }
        ASSERT_EQ(textes.size(), 1u) << c.largeur;
        EXPECT_EQ(textes[0], c.dessine) << c.largeur;
        EXPECT_LE(d.avance(textes[0], 2, 10), c.largeur);
        EXPECT_TRUE(egales(surface.operations()[0].rect, {10, 20, c.largeur, 44}));
    }
    // A cut never splits a character: "dé" is whole or left out.
    surface.effacer();
    d.texteAjuste("Mode de démarrage", 2, 0xFFFFFFFF, 0, 0, 0, 55, 44, 10);
    EXPECT_EQ(surface.textes(), std::vector<std::string>{"Mode de dé…"});
}

TEST_F(Dessin, IconeCentreeEtDescendue) {
    d.icone(0xE774, 0xFFA78BFA, 22, 18, 48, 48, 19);
    const auto& op = surface.operations().at(0);
    EXPECT_EQ(op.texte, "\xEE\x9D\xB4");
    EXPECT_EQ(op.police.style, 3);
    EXPECT_EQ(op.format.alignement, 1);
    EXPECT_FLOAT_EQ(op.rect.y, 18 + 0.14F * 19);
}

// Texts are translated when drawn, except in the icon font.
class DessinTraduit : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        chargerDonneesIci();
        initLangue();
    }
    SurfaceEnregistree surface;
    dessin d{surface};
};

TEST_F(DessinTraduit, TraduitSaufLaPoliceDIcones) {
    ASSERT_EQ(langueCourante(), "en");
    d.texte("Accueil", 1, 0xFFFFFFFF, 0, 0, 0, 100, 20, 12);
    d.texte("Accueil", 3, 0xFFFFFFFF, 0, 0, 0, 100, 20, 12);
    d.texteMulti("Nettoyage", 0, 0xFFFFFFFF, 0, 0, 0, 100, 20, 12);
    d.ligneSegments({{"Vider", 1, 0xFFFFFFFF}}, 0, 0, 0, 20, 12);
    EXPECT_EQ(surface.textes(), (std::vector<std::string>{"Home", "Accueil", "Cleanup", "Flush"}));
    EXPECT_EQ(d.mesure("Accueil", 0, false, 4000, 10).w, 4 * 5) << "measured as drawn: Home";
    EXPECT_EQ(d.avance("Accueil ", 0, 10), 0.5F * 10 * 5) << "Home, the trailing space kept";
}
