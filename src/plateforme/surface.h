#pragma once
// What the drawing primitives draw on: GDI+ in the program, a recorder in the host tests.
// Coordinates are logical units; the surface carries the world scale.
#include "plateforme/graphique.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

using Couleur = std::uint32_t;  // ARGB

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

// Arcs of the ellipse in `boite`, in degrees, clockwise from east; pieces are joined by
// straight edges, and a closed figure also returns to its start.
struct ArcChemin {
    Rect boite;
    float debut = 0;
    float balayage = 0;
};

struct LigneChemin {
    Point a;
    Point b;
};

struct Chemin {
    std::vector<std::variant<ArcChemin, LigneChemin>> morceaux;
    bool ferme = false;
};

// The rectangle a path covers, each arc counted by its ellipse's whole box; of no path, a
// rectangle of negative size.
Rect boiteChemin(const Chemin& chemin);

// Solid, or a linear gradient from `couleur` at `de` to `couleur2` at `a`, tiled beyond.
struct Pinceau {
    Couleur couleur = 0;
    Couleur couleur2 = 0;
    bool degrade = false;
    Point de;
    Point a;
    bool operator==(const Pinceau&) const = default;
};

struct Stylo {
    Pinceau pinceau;
    float largeur = 1;
    bool boutsRonds = false;
};

// Style codes: 0 body, 1 semibold, 2 bold, 3 icon font, 4 black; any other behaves as 0.
struct Police {
    int style = 0;
    float taille = 12;
};

// Alignment 0 near, 1 centred, 2 far. Single-line: vertically centred, no wrapping, ellipsis.
// Multi-line: from the top, wrapped, ellipsis.
struct Format {
    int alignement = 0;
    bool multiLigne = false;
};

struct Taille {
    float w = 0;
    float h = 0;
};

class Surface {
  public:
    virtual ~Surface() = default;
    virtual void remplirRect(Couleur couleur, Rect r) = 0;
    virtual void remplir(const Chemin& chemin, const Pinceau& pinceau) = 0;
    virtual void tracer(const Chemin& chemin, const Stylo& stylo) = 0;
    virtual void texte(const std::string& texte, Police police, Format format, Couleur couleur,
                       Rect r) = 0;
    // The bounding box of the text laid out in `r`.
    virtual Taille mesure(const std::string& texte, Police police, Format format, Rect r) = 0;
    virtual void image(const Image& image, Rect r) = 0;
    virtual void clip(Rect r) = 0;
    // Narrows the current clip to the inside of a closed path (a cover's rounded corners).
    virtual void clipChemin(const Chemin& chemin) = 0;
    virtual void declip() = 0;
    // What is drawn next shows `y` higher, moved by a whole number of device pixels, so that
    // it rasterises exactly as at its own place shifted by whole rows (a scrolled page equals
    // its cached copy). Absolute, not added; clips already set stay where they are.
    virtual void decalerVue(float y) = 0;
    // The colour, translucent, over everything the surface holds (a dialog's dimming).
    virtual void voiler(Couleur couleur) = 0;
};
