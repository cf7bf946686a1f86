/*
 * Turns mouse events, given in device pixels, into changes of the shared `ui` state: hover, press,
 * drag and scroll target. A press keeps the id of the zone under it, and the release runs an
 * action only on a zone with that same id. A press on the scroll bar or a slider captures the
 * mouse instead, and the moves drive it until the release. The tick and the end of the session run
 * the actions registered here.
 */
#include "core/win32.h"
#include "interface/champs.h"
#include "interface/evenements.h"
#include "interface/glisseur.h"
#include "interface/menu.h"
#include "interface/pages.h"
#include "interface/region_vive.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"

#include <utility>

namespace {
constexpr float hauteurBarreTitre = 44;
constexpr float largeurMenu = 84;
constexpr float crantMolette = 120;
constexpr std::string_view prefixeGlisse = "glisse:";

ServiceFenetre* fenetre() { return plateforme().fenetre.get(); }

std::function<void()>& rafraichissement() {
    static std::function<void()> action;
    return action;
}

std::function<void()>& avantFinSession() {
    static std::function<void()> action;
    return action;
}

// Device pixels to logical units: at a scale of 1.5, 66 pixels give 44.
float logique(int v) { return static_cast<float>(v) / echelle; }

const zone* zoneSous(int x, int y) { return zoneA(static_cast<float>(x), static_cast<float>(y)); }

void suivreMenu(int x) {
    if (ui.ecran != VueFenetre::application) return;
    // Closed, the menu opens from its 84-wide strip; open, it stays so until the mouse passes its
    // current width, which may be larger.
    const float limite = ui.menuSurvole ? largeurMenuActuelle() : largeurMenu;
    const bool dessus = logique(x) < limite;
    if (dessus != ui.menuSurvole) {
        ui.menuSurvole = dessus;
        redessiner();
    }
}

void survoler(int x, int y) {
    const zone* z = zoneSous(x, y);
    // A zone without an action counts as nothing hovered, so curseurMain stays false over it.
    const std::string id = z && z->action ? z->id : std::string();
    if (id != ui.idSurvol) {
        ui.idSurvol = id;
        redessiner();
    }
}

void saisirBarre(float y) {
    ui.barreSaisie = true;
    ui.prisePouce = y - ui.hautPouce;
    // Keeps the point where the thumb was gripped: with its top at 100 and a height of 40, a press
    // at 110 keeps 10. A press at 300 falls outside, so the thumb is held by its middle, 20.
    if (ui.prisePouce < 0 || ui.prisePouce > ui.hauteurPouce) ui.prisePouce = ui.hauteurPouce / 2;
    fenetre()->capturerSouris();
    glisserBarre(y);
}

// End of a drag: the scroll cache must be rebuilt from what was left on screen.
void lacher() {
    fenetre()->relacherSouris();
    ui.idPresse.clear();
    ui.changement = true;
    fenetre()->invalider();
}
}  // namespace

void sourisBouge(int x, int y, bool boutonGauche) {
    // Asked for once per stay in the window; sourisSortie clears the flag, so the next move asks
    // again.
    if (!ui.suiviSouris) {
        fenetre()->suivreSortie();
        ui.suiviSouris = true;
    }
    suivreMenu(x);
    if (ui.barreSaisie && boutonGauche) {
        glisserBarre(logique(y));
    } else if (!ui.idGlisse.empty() && boutonGauche) {
        glisserA(ui.idGlisse, logique(x));
    } else if (ui.defilParCache) {
        // Hover waits while frames come from the scroll cache; apresPeinture looks at it again
        // once they stop.
        ui.survolARevoir = true;
    } else {
        survoler(x, y);
    }
}

void sourisBas(int x, int y) {
    fenetre()->prendreFocus();
    ui.idPresse.clear();
    const zone* z = zoneSous(x, y);
    if (!z) return;
    ui.idPresse = z->id;
    if (ui.idPresse == "barreDefil") {
        saisirBarre(logique(y));
    } else if (ui.idPresse.size() > prefixeGlisse.size() &&
               ui.idPresse.starts_with(prefixeGlisse)) {
        ui.idGlisse = ui.idPresse.substr(prefixeGlisse.size());
        fenetre()->capturerSouris();
        glisserA(ui.idGlisse, logique(x));
    }
}

void sourisHaut(int x, int y) {
    if (ui.barreSaisie) {
        ui.barreSaisie = false;
        lacher();
        return;
    }
    if (!ui.idGlisse.empty()) {
        // The id is emptied before lacherGlisseur runs, so the drag is already over for whatever
        // that call does.
        lacherGlisseur(std::exchange(ui.idGlisse, {}));
        lacher();
        return;
    }
    const zone* z = zoneSous(x, y);
    // The action may redraw and so replace the zone list: run a copy.
    if (z && z->id == ui.idPresse && z->action) {
        const auto action = z->action;
        action();
    }
    ui.idPresse.clear();
    redessiner();
}

void sourisMolette(int delta) {
    const int p = ui.pageCourante;
    if (ui.modaleCourante || ui.occupe || ui.ecran != VueFenetre::application ||
        !ui.pageDefilable[p] || ui.menuSurvole) {
        return;
    }
    const float crans = static_cast<float>(delta) / crantMolette;
    // Only the target moves, kept between 0 and the page's maximum. From 300, a delta of -120 aims
    // at 420, and one of 120 at 180.
    ui.defilCible[p] = borner(ui.defilCible[p] - crans * crantMolette, 0, ui.defilMax[p]);
    fenetre()->invalider();
}

void sourisSortie() {
    ui.suiviSouris = false;
    if (ui.menuSurvole) {
        ui.menuSurvole = false;
        redessiner();
    }
    if (!ui.idSurvol.empty()) {
        ui.idSurvol.clear();
        redessiner();
    }
}

// The top 44 units drag the window except where a zone lies, so the title bar's buttons keep their
// clicks.
bool glisseFenetre(int x, int y) { return logique(y) < hauteurBarreTitre && !zoneSous(x, y); }

bool curseurMain() { return !ui.idSurvol.empty(); }

bool fermetureAcceptee() {
    echeanceTache();
    if (!ui.occupe) return true;
    toast("Patiente, une opération est en cours…", true);
    return false;
}

void champModifie(Champ champ) {
    // Pages 3 and 5 go back to their top when their field's text changes, before the redraw.
    if (champ == champsUI.recherche) remonterPage(3);
    if (champ == champsUI.applications) remonterPage(5);
    if (champ == champsUI.recherche || champ == champsUI.applications || champ == champsUI.mot) {
        redessiner();
    }
}

void surSeconde(std::function<void()> action) { rafraichissement() = std::move(action); }

void surFinSession(std::function<void()> action) { avantFinSession() = std::move(action); }

void finSession() {
    if (avantFinSession()) avantFinSession()();
}

// A minimised window shows no figure: nothing to sample for it, nothing to repaint. A tick
// already queued when it was minimised may still come.
void seconde() {
    echeanceTache();
    if (ui.minimisee) return;
    // Comes before repeindreVivants, so that a reading this action changes is compared with the
    // figure on screen in the same tick.
    if (rafraichissement()) rafraichissement()();
    repeindreVivants();
}
