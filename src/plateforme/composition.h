#pragma once
// The buffers a frame is composed in, as the interface drives them: the back buffer the
// window shows, the scroll cache (the page drawn whole into a tall bitmap) and the frozen
// page (a copy of the back buffer taken in the middle of a frame). Device pixels.
#include "plateforme/surface.h"

#include <functional>

class Composition {
  public:
    virtual ~Composition() = default;
    // The back buffer's size, the client area's; 0 while there is none.
    virtual int largeur() const = 0;
    virtual int hauteur() const = 0;
    // Draws into the back buffer, first cleared to the background when `depuisFond`, else
    // over what it holds.
    virtual void dessiner(bool depuisFond, const std::function<void(Surface&)>& trace) = 0;
    // Only inside `dessiner`: what is drawn so far becomes the frozen page. False when that
    // buffer cannot be made.
    virtual bool figer() = 0;
    // The frozen page back into the back buffer; false when there is none (a new size
    // released it).
    virtual bool reprendreFige() = 0;
    // The scroll cache: the back buffer's width when made, and its rows (0 when none).
    virtual int largeurCache() const = 0;
    virtual int lignesCache() const = 0;
    // Made again that many rows tall; false, and none, when the system refuses.
    virtual bool creerCache(int lignes) = 0;
    virtual void dessinerCache(const std::function<void(Surface&)>& trace) = 0;
    // The cache's rows from `ligneSource` into the back buffer at (x, y), out to its right
    // and bottom edges.
    virtual void copierCache(int x, int y, int ligneSource) = 0;
    // A layer that looks the same at every step of a movement (the open menu's background,
    // a dialog's card), drawn once into its own buffer, made again when its size differs;
    // false, and none, when the system refuses. `translucide`: drawn twice, over black and
    // over white, so that its edges can be blended over whatever lies under them.
    virtual bool dessinerCalque(int largeur, int hauteur, bool translucide,
                                const std::function<void(Surface&)>& trace) = 0;
    // Its columns from `x`, `largeur` wide, and its first `hauteur` rows over the back
    // buffer from row `ligne`, after what the drawing under way has drawn; false when there
    // is none.
    virtual bool poserCalque(int x, int largeur, int hauteur, int ligne) = 0;
    // Its columns from 0 to `colonnes`, every row, into the back buffer at its left edge;
    // false when there is none.
    virtual bool copierCalque(int colonnes) = 0;
    // The cache, the frozen page and the layer go; the back buffer stays.
    virtual void libererSecondaires() = 0;
};
