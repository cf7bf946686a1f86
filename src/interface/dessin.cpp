#include "interface/dessin.h"

#include "core/texte.h"
#include "core/utf.h"
#include "interface/langue.h"

namespace {
constexpr int styleIcones = 3;
// Glyphs of the icon font sit high in their box.
constexpr float descenteIcone = 0.14F;

Pinceau uni(Couleur c) { return {c, c, false, {}, {}}; }

Pinceau degrade(Couleur c1, Couleur c2, Point de, Point a) { return {c1, c2, true, de, a}; }

Chemin arcSeul(float cx, float cy, float r, float debut, float balayage) {
    return {{ArcChemin{{cx - r, cy - r, 2 * r, 2 * r}, debut, balayage}}, false};
}

std::string glyphe(char32_t point) {
    std::string texte;
    ajouterUtf8(texte, point);
    return texte;
}
}  // namespace

Couleur melange(Couleur a, Couleur b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    Couleur resultat = 0;
    for (int decalage = 0; decalage < 32; decalage += 8) {
        const float ca = static_cast<float>((a >> decalage) & 0xFF);
        const float cb = static_cast<float>((b >> decalage) & 0xFF);
        const auto canal = static_cast<Couleur>(ca + (cb - ca) * t + 0.5F);
        resultat |= (canal & 0xFF) << decalage;
    }
    return resultat;
}

Couleur alpha(Couleur couleur, float a) {
    const auto octet = static_cast<Couleur>(static_cast<int>(a)) & 0xFF;
    return (couleur & 0x00FFFFFF) | octet << 24;
}

Chemin cheminArrondi(float x, float y, float w, float h, float r) {
    // Arcs of no size are refused by GDI+: square corners are plain edges.
    if (r <= 0) {
        const Point a{x, y}, b{x + w, y}, c{x + w, y + h}, e{x, y + h};
        return {{LigneChemin{a, b}, LigneChemin{b, c}, LigneChemin{c, e}}, true};
    }
    if (h < 2 * r) r = h / 2;
    const float d = w < 2 * r ? w : 2 * r;
    Chemin c;
    c.morceaux = {ArcChemin{{x, y, d, d}, 180, 90}, ArcChemin{{x + w - d, y, d, d}, 270, 90},
                  ArcChemin{{x + w - d, y + h - d, d, d}, 0, 90},
                  ArcChemin{{x, y + h - d, d, d}, 90, 90}};
    c.ferme = true;
    return c;
}

void dessin::remplir(Couleur c, float x, float y, float w, float h) {
    surface_.remplirRect(c, {x, y, w, h});
}

void dessin::arrondi(Couleur c, float x, float y, float w, float h, float r) {
    if (w <= 0 || h <= 0) return;
    surface_.remplir(cheminArrondi(x, y, w, h, r), uni(c));
}

void dessin::arrondiDegrade(Couleur c1, Couleur c2, float x, float y, float w, float h, float r) {
    if (w <= 0 || h <= 0) return;
    surface_.remplir(cheminArrondi(x, y, w, h, r), degrade(c1, c2, {x - 1, y}, {x + w + 1, y + h}));
}

void dessin::arrondiDegradeV(Couleur c1, Couleur c2, float x, float y, float w, float h, float r) {
    if (w <= 0 || h <= 0) return;
    surface_.remplir(cheminArrondi(x, y, w, h, r), degrade(c1, c2, {x, y - 1}, {x, y + h + 1}));
}

void dessin::contour(Couleur c, float x, float y, float w, float h, float r, float largeur) {
    surface_.tracer(cheminArrondi(x, y, w, h, r), {uni(c), largeur, false});
}

void dessin::contourDegradeV(Couleur c1, Couleur c2, float x, float y, float w, float h, float r,
                             float largeur) {
    surface_.tracer(cheminArrondi(x, y, w, h, r),
                    {degrade(c1, c2, {x, y - 1}, {x, y + h + 1}), largeur, false});
}

void dessin::cercle(Couleur c, float cx, float cy, float r) {
    auto disque = arcSeul(cx, cy, r, 0, 360);
    disque.ferme = true;
    surface_.remplir(disque, uni(c));
}

void dessin::arc(Couleur c, float cx, float cy, float r, float debut, float balayage,
                 float largeur) {
    if (balayage == 0) return;
    surface_.tracer(arcSeul(cx, cy, r, debut, balayage), {uni(c), largeur, true});
}

void dessin::arcDegrade(Couleur c1, Couleur c2, float cx, float cy, float r, float debut,
                        float balayage, float largeur) {
    if (balayage < 0.5F) return;
    surface_.tracer(arcSeul(cx, cy, r, debut, balayage),
                    {degrade(c1, c2, {cx - r, cy - r}, {cx + r, cy + r}), largeur, true});
}

void dessin::ligne(Couleur c, float x1, float y1, float x2, float y2, float largeur) {
    surface_.tracer({{LigneChemin{{x1, y1}, {x2, y2}}}, false}, {uni(c), largeur, false});
}

std::string dessin::traduit(const std::string& t, int style) {
    return style == styleIcones ? t : tr(t);
}

void dessin::texte(const std::string& t, int style, Couleur c, int alignement, float x, float y,
                   float w, float h, float taille) {
    texteTel(traduit(t, style), style, c, alignement, x, y, w, h, taille);
}

void dessin::texteTel(const std::string& t, int style, Couleur c, int alignement, float x, float y,
                      float w, float h, float taille) {
    if (t.empty()) return;
    surface_.texte(t, {style, taille}, {alignement, false}, c, {x, y, w, h});
}

void dessin::texteAjuste(const std::string& t, int style, Couleur c, int alignement, float x,
                         float y, float w, float h, float taille) {
    if (t.empty()) return;
    const auto texte = traduit(t, style);
    // Judged by the box the surface lays the line out in, its margins included: GDI+ pads a
    // line on both sides, and a line whose advance fits but not with them is cut short.
    const auto tient = [&](const std::string& essai) {
        return surface_.mesure(essai, {style, taille}, {alignement, false}, {0, 0, 4000, 10000})
                   .w <= w;
    };
    if (tient(texte)) {
        surface_.texte(texte, {style, taille}, {alignement, false}, c, {x, y, w, h});
        return;
    }
    // The cuts fall before a character's first byte; the longest one that fits wins.
    std::vector<std::size_t> coupes;
    for (std::size_t i = 1; i < texte.size(); ++i) {
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) coupes.push_back(i);
    }
    const auto abrege = [&](std::size_t n) {
        return rogner(std::string_view(texte).substr(0, n)) + "…";
    };
    std::string meilleur = "…";
    std::size_t bas = 0, haut = coupes.size();
    while (bas < haut) {
        const std::size_t milieu = (bas + haut) / 2;
        if (auto essai = abrege(coupes[milieu]); tient(essai)) {
            meilleur = std::move(essai);
            bas = milieu + 1;
        } else {
            haut = milieu;
        }
    }
    if (!tient(meilleur)) return;
    surface_.texte(meilleur, {style, taille}, {alignement, false}, c, {x, y, w, h});
}

void dessin::texteMulti(const std::string& t, int style, Couleur c, int alignement, float x,
                        float y, float w, float h, float taille) {
    texteMultiTel(tr(t), style, c, alignement, x, y, w, h, taille);
}

void dessin::texteMultiTel(const std::string& t, int style, Couleur c, int alignement, float x,
                           float y, float w, float h, float taille) {
    surface_.texte(t, {style, taille}, {alignement, true}, c, {x, y, w, h});
}

Taille dessin::mesure(const std::string& t, int style, bool multiLigne, float largeurMax,
                      float taille) {
    return mesureTelle(traduit(t, style), style, multiLigne, largeurMax, taille);
}

Taille dessin::mesureTelle(const std::string& t, int style, bool multiLigne, float largeurMax,
                           float taille) {
    return surface_.mesure(t, {style, taille}, {0, multiLigne}, {0, 0, largeurMax, 10000});
}

// Trailing spaces count: a bar after the text keeps them inside the measured box.
float dessin::avanceBrute(const std::string& t, int style, float taille) {
    constexpr float largeurMax = 4000;
    const Rect boite{0, 0, largeurMax, 10000};
    return surface_.mesure(t + "|", {style, taille}, {0, false}, boite).w -
           surface_.mesure("|", {style, taille}, {0, false}, boite).w;
}

float dessin::avance(const std::string& t, int style, float taille) {
    return avanceBrute(traduit(t, style), style, taille);
}

void dessin::ligneSegments(const std::vector<segment>& segments, int alignement, float x, float y,
                           float h, float taille) {
    std::vector<std::string> textes;
    std::vector<float> avances;
    float total = 0;
    for (const auto& s : segments) {
        textes.push_back(s.tel ? s.texte : traduit(s.texte, s.police));
        avances.push_back(avanceBrute(textes.back(), s.police, taille));
        total += avances.back();
    }
    if (alignement == 1) x -= total / 2;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!textes[i].empty()) {
            surface_.texte(textes[i], {segments[i].police, taille}, {0, false}, segments[i].couleur,
                           {x, y, taille + avances[i], h});
        }
        x += avances[i];
    }
}

void dessin::image(const Image* img, float x, float y, float w, float h) {
    if (img) surface_.image(*img, {x, y, w, h});
}

void dessin::icone(char32_t point, Couleur c, float x, float y, float w, float h, float taille) {
    surface_.texte(glyphe(point), {styleIcones, taille}, {1, false}, c,
                   {x, y + descenteIcone * taille, w, h});
}

void dessin::clip(float x, float y, float w, float h) { surface_.clip({x, y, w, h}); }

void dessin::clipArrondi(float x, float y, float w, float h, float r) {
    surface_.clipChemin(cheminArrondi(x, y, w, h, r));
}

void dessin::declip() { surface_.declip(); }

Couleur fondCarte(float t) { return melange(0xFF16121F, 0xFF1E1929, t); }

void carteSurvol(dessin& d, float x, float y, float w, float h, float r, float t) {
    d.arrondi(fondCarte(t), x, y, w, h, r);
    d.contour(alpha(0xFFFFFFFF, 14 + 16 * t), x + 0.5F, y + 0.5F, w - 1, h - 1, r, 1);
}

void carte(dessin& d, float x, float y, float w, float h) { carteSurvol(d, x, y, w, h, 16, 0); }
