#include "core/globales.h"
#include "core/win32.h"
#include "interface/cache_defilement.h"
#include "interface/champs.h"
#include "interface/evenements.h"
#include "interface/langue.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <utility>

namespace {
constexpr float largeurLogique = 1320;
constexpr float hauteurLogique = 840;
// The window is drawn a little larger than the system scale, as long as it fits the screen.
constexpr float agrandissement = 1.14F;

void ajusterEchelle(RectPixels ecran) {
    echelle *= agrandissement;
    echelle = std::min(echelle, 0.94F * static_cast<float>(ecran.h) / hauteurLogique);
    echelle = std::min(echelle, 0.96F * static_cast<float>(ecran.w) / largeurLogique);
}

RectPixels placeFenetre(RectPixels ecran) {
    const int w = px(largeurLogique);
    const int h = px(hauteurLogique);
    return {(ecran.w - w) / 2, std::max(0, (ecran.h - h) / 2), w, h};
}
// Once per process, however often a window is made.
void suivreLaLangue() {
    static const bool inscrit = [] {
        surChangementLangue(majIndications);
        surChangementLangue(redessiner);
        return true;
    }();
    static_cast<void>(inscrit);
}
}  // namespace

void creerFenetre() {
    auto& f = *plateforme().fenetre;
    const RectPixels ecran = f.ecranUtile();
    ajusterEchelle(ecran);
    if (!f.creer(placeFenetre(ecran))) {
        message(tr("Impossible de créer la fenêtre de Vellumtide."));
        return;
    }
    creerChamps();
    suivreLaLangue();
    ui.minimisee = globales.demarrage;
    f.montrer(globales.demarrage);
}

void boucleMessages() { plateforme().fenetre->boucle(); }

// Minimised while a game runs for hours: the frame buffers would only hold memory, and the
// tick would wake the program for nobody.
void fenetreReduite() {
    ui.minimisee = true;
    oublierCache();
    plateforme().fenetre->libererTampons();
    reglerMinuterie();
    // No frame comes while minimised: what waited for one goes now.
    if (auto action = std::exchange(ui.apresImage, {})) action();
}

void fenetreRendue() {
    if (!ui.minimisee) return;
    ui.minimisee = false;
    redessiner();
}

void reglerMinuterie() {
    const bool besoin = !ui.minimisee && !ui.vivants.empty();
    if (besoin == ui.minuterieEnMarche) return;
    ui.minuterieEnMarche = besoin;
    plateforme().fenetre->minuterie(besoin);
    // Nothing was sampled while the timer slept: the frame just drawn gets fresh figures.
    if (besoin) seconde();
}
