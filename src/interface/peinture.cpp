#include "interface/champs.h"
#include "interface/evenements.h"
#include "interface/menu.h"
#include "interface/modale.h"
#include "interface/pages.h"
#include "interface/region_vive.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"

#include <algorithm>

namespace {
void dessinerBarreTitre(dessin& d) {
    auto* f = plateforme().fenetre.get();
    const float hMin = zoneClic(
        "min", [f] { f->minimiser(); }, 1228, 0, 46, 38);
    const float hFermer = zoneClic(
        "fermer", [f] { f->demanderFermeture(); }, 1274, 0, 46, 38);
    d.icone(0xE921, melange(0xFF6E6886, 0xFFF4F2FA, hMin), 1234, 8, 34, 26, 10);
    d.icone(0xE8BB, melange(0xFF6E6886, 0xFFFF5B73, hFermer), 1274, 8, 34, 26, 10);
}

// During a task only minimising stays live; the rest of the title bar drags the window.
void garderSeulementMin() {
    std::erase_if(ui.zones, [](const zone& z) { return z.id != "min"; });
}

void dessinerApplication(dessin& d) {
    const float t = anim("transition", 1);
    dessinerPage(d);
    if (t < 1) d.remplir(alpha(0x0B0911, 255 * (1 - t) * (1 - t)), 84, 44, 1236, 796);
    dessinerMenu(d);
    dessinerBarreTitre(d);
    if (ui.occupe) {
        garderSeulementMin();
        dessinerOccupe(d);
    }
}

void dessinerTout(dessin& d) {
    dessinerApplication(d);
    if (ui.modaleCourante) {
        ui.zones.clear();
        ui.champsPlaces.clear();
        ui.entreesChamps.clear();
        dessinerModale(d);
    }
    dessinerToast(d);
}
}  // namespace

void peindreFond(Surface& s) {
    dessin d(s);
    d.remplir(0xFF0B0911, 0, 0, 1320, 840);
    d.arrondiDegradeV(0xFF110E19, 0xFF0C0A12, 0, 0, 84, 840, 0);
    d.ligne(0x10FFFFFF, 83.5F, 0, 83.5F, 840, 1);
    if (auto* f = plateforme().fenetre.get()) d.image(f->logo(), 12, 16, 60, 60);
}

void peindreCadre(Surface& s) {
    avancerHorloge();
    ui.defilParCache = false;
    ui.animEnCours = false;
    ui.autreAnim = false;
    ui.zones.clear();
    ui.champsPlaces.clear();
    ui.entreesChamps.clear();
    ui.vivants.clear();
    ui.debutZonesDefil = -1;
    ui.finZonesDefil = -1;
    debutImageEntiere();
    dessin d(s);
    dessinerTout(d);
    finImageEntiere();
}

void apresPeinture() {
    masquerChampsNonPlaces();
    reglerMinuterie();
    if (!ui.defilParCache && ui.survolARevoir) {
        ui.survolARevoir = false;
        revoirSurvol();
    }
}

bool imagesEnContinu() { return !ui.minimisee && (ui.animEnCours || ui.occupe); }
