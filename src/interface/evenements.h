#pragma once
// What the window procedure hands to the interface. Points are client device pixels.
#include "plateforme/fenetre.h"
#include "plateforme/surface.h"

#include <functional>
#include <optional>

// The background buffer, drawn once per client size.
void peindreFond(Surface& s);
// One full frame over a copy of the background.
void peindreCadre(Surface& s);
// One frame into the window's buffers: a full frame, a scroll frame copied from the scroll
// cache, or what moves drawn over the frozen page.
void peindreImage(Composition& c);
// When the next frame may redraw only some parts over what the last one left: the device
// pixels they cover (empty when none is due), which are all that reaches the window.
std::optional<RectPixels> regionSeuleAPeindre();
// Those parts alone, each clipped to its pixels, which it covers itself.
void peindreRegionSeule(Surface& s);
// After the frame reached the window: unplaced edit fields hide, hover is re-read if due.
void apresPeinture();
// Frames must keep coming (something moves or a task runs, and the window is on screen):
// the loop paces them itself.
bool imagesEnContinu();

void sourisBouge(int x, int y, bool boutonGauche);
void sourisBas(int x, int y);
void sourisHaut(int x, int y);
void sourisMolette(int delta);
void sourisSortie();
// True where the point drags the window: the title bar outside every zone.
bool glisseFenetre(int x, int y);
// The hand cursor: something hovered.
bool curseurMain();
// False when closing must wait (a task runs); the refusal is shown.
bool fermetureAcceptee();
// The text of an edit field changed.
void champModifie(Champ champ);
// Enter pressed in a field.
void champValide(Champ champ);
// The keys the window answers; the others stay with the system.
enum class Touche { echap, entree };
// A key pressed while the window has the focus; `repetee` when it is the key's auto-repeat.
void toucheBas(Touche touche, bool repetee);
// The one-second timer: the program's refresh of the live figures, then a repaint when the
// page shows them.
void seconde();
// Given once by the program before the window exists.
void surSeconde(std::function<void()> action);
// Windows is shutting down or the user logs off: the process will not see the loop end.
void finSession();
// Given once by the program: what the end of the process must put back.
void surFinSession(std::function<void()> action);
// The loop is about to block: the scroll cache may be built ahead of need.
void avantAttente();
// One of the window's one-shot timers fired (and is stopped).
void minuterieEchue(Minuterie m);
// The scale or the displays changed: nothing drawn before may be shown again.
void affichageChange();
// The window went to the taskbar, or came back from it.
void fenetreReduite();
void fenetreRendue();

// Creates the window and its fields and shows it; then runs until it is destroyed.
void creerFenetre();
void boucleMessages();
