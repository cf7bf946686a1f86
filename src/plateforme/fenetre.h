#pragma once
// The program's one window as the interface sees it: coordinates in device pixels, native
// single-line edit fields named by a small number, no Windows types.
#include "plateforme/composition.h"
#include "plateforme/graphique.h"

#include <memory>
#include <optional>
#include <string>

struct RectPixels {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const RectPixels&) const = default;
};

using Champ = int;

// The window's one-shot timers besides the one-second one: the scroll cache built ahead of
// need, and its buffers let go after a while without scrolling.
enum class Minuterie { cache = 3, liberation = 4 };

class ServiceFenetre {
  public:
    virtual ~ServiceFenetre() = default;
    // Width and height of the full-screen client area, in device pixels.
    virtual RectPixels ecranUtile() = 0;
    // Creates the hidden window at that place with rounded corners and the dark frame.
    virtual bool creer(RectPixels place) = 0;
    // Shows it, minimised without activation when asked.
    virtual void montrer(bool minimisee) = 0;
    // The one-second timer runs, or stops.
    virtual void minuterie(bool enMarche) = 0;
    // Runs the message loop until the window is destroyed.
    virtual void boucle() = 0;
    // The whole client area needs painting.
    virtual void invalider() = 0;
    // Only those pixels need painting: the rest of the window stays as it is on screen.
    virtual void invaliderPixels(RectPixels zone) = 0;
    // The off-screen buffers go while nothing is shown; the next paint makes them again.
    virtual void libererTampons() = 0;
    // The buffers frames are composed in; none before the window exists.
    virtual Composition* composition() = 0;
    // Fires once after `ms`; armed again, it starts over.
    virtual void armerMinuterie(Minuterie m, unsigned ms) = 0;
    virtual void arreterMinuterie(Minuterie m) = 0;
    // Wakes the interface thread to drain its queue; callable from any thread.
    virtual void reveiller() = 0;
    virtual void capturerSouris() = 0;
    virtual void relacherSouris() = 0;
    // Asks for one leave notification.
    virtual void suivreSortie() = 0;
    // The keyboard focus goes back to the window itself (edit fields lose it).
    virtual void prendreFocus() = 0;
    virtual void minimiser() = 0;
    // Asks the window to close, as its close button does.
    virtual void demanderFermeture() = 0;
    // The cursor in client device pixels; none before the window exists.
    virtual std::optional<std::pair<int, int>> curseur() = 0;
    // The logo, decoded once; none when it cannot be.
    virtual const Image* logo() = 0;

    // `styles` adds native edit styles (1 centres the text).
    virtual Champ creerChamp(const std::string& indication, bool motDePasse, int longueurMax,
                             int styles) = 0;
    virtual void indication(Champ champ, const std::string& texte) = 0;
    virtual void deplacerChamp(Champ champ, RectPixels place) = 0;
    virtual void montrerChamp(Champ champ, bool visible) = 0;
    virtual std::string texteChamp(Champ champ) = 0;
    virtual void ecrireChamp(Champ champ, const std::string& texte) = 0;
    // The keyboard focus goes to the field.
    virtual void focaliserChamp(Champ champ) = 0;
};
