#pragma once
// The drawing primitives every page is made of, over a drawing surface.
#include "plateforme/surface.h"

#include <string>
#include <vector>

// A piece of a line of mixed styles.
struct segment {
    std::string texte;
    int police = 0;
    Couleur couleur = 0;
    // A name the user or the system gave (the account's): drawn as is, never translated.
    bool tel = false;
};

Couleur melange(Couleur a, Couleur b, float t);
Couleur alpha(Couleur couleur, float a);
Chemin cheminArrondi(float x, float y, float w, float h, float r);

class dessin {
  public:
    explicit dessin(Surface& surface) : surface_(surface) {}

    void remplir(Couleur c, float x, float y, float w, float h);
    void arrondi(Couleur c, float x, float y, float w, float h, float r);
    void arrondiDegrade(Couleur c1, Couleur c2, float x, float y, float w, float h, float r);
    void arrondiDegradeV(Couleur c1, Couleur c2, float x, float y, float w, float h, float r);
    void contour(Couleur c, float x, float y, float w, float h, float r, float largeur);
    void contourDegradeV(Couleur c1, Couleur c2, float x, float y, float w, float h, float r,
                         float largeur);
    void cercle(Couleur c, float cx, float cy, float r);
    void arc(Couleur c, float cx, float cy, float r, float debut, float balayage, float largeur);
    void arcDegrade(Couleur c1, Couleur c2, float cx, float cy, float r, float debut,
                    float balayage, float largeur);
    void ligne(Couleur c, float x1, float y1, float x2, float y2, float largeur);
    void texte(const std::string& t, int style, Couleur c, int alignement, float x, float y,
               float w, float h, float taille);
    // A name the user or the system gave, drawn as is: `tr` would replace a known phrase in it.
    void texteTel(const std::string& t, int style, Couleur c, int alignement, float x, float y,
                  float w, float h, float taille);
    void texteMulti(const std::string& t, int style, Couleur c, int alignement, float x, float y,
                    float w, float h, float taille);
    void texteMultiTel(const std::string& t, int style, Couleur c, int alignement, float x, float y,
                       float w, float h, float taille);
    // One line that fits its box: cut between characters and ended with "…" when it would
    // not, whatever the surface does with what overflows.
    void texteAjuste(const std::string& t, int style, Couleur c, int alignement, float x, float y,
                     float w, float h, float taille);
    Taille mesure(const std::string& t, int style, bool multiLigne, float largeurMax, float taille);
    Taille mesureTelle(const std::string& t, int style, bool multiLigne, float largeurMax,
                       float taille);
    float avance(const std::string& t, int style, float taille);
    void ligneSegments(const std::vector<segment>& segments, int alignement, float x, float y,
                       float h, float taille);
    void image(const Image* img, float x, float y, float w, float h);
    void icone(char32_t point, Couleur c, float x, float y, float w, float h, float taille);
    void clip(float x, float y, float w, float h);
    // Narrows the current clip to a rounded rectangle.
    void clipArrondi(float x, float y, float w, float h, float r);
    void declip();
    // The scroll offset: what follows is drawn `y` higher, by whole device pixels.
    void decaler(float y) { surface_.decalerVue(y); }
    void voiler(Couleur c) { surface_.voiler(c); }

  private:
    // The text as drawn: translated, except in the icon font.
    static std::string traduit(const std::string& t, int style);
    float avanceBrute(const std::string& t, int style, float taille);

    Surface& surface_;
};

// A card's fill at hover `t`, flat inside its rounded corners.
Couleur fondCarte(float t);
// The card used everywhere: hover t from 0 to 1 lightens the fill and the outline.
void carteSurvol(dessin& d, float x, float y, float w, float h, float r, float t);
void carte(dessin& d, float x, float y, float w, float h);
