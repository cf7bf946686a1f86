#include "interface/cache_defilement.h"
#include "interface/champs.h"
#include "interface/evenements.h"
#include "interface/figer.h"
#include "interface/menu.h"
#include "interface/modale.h"
#include "interface/pages.h"
#include "interface/region_vive.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <utility>

namespace {
// The buffers of the full frame being drawn into the window, which a freeze copies; none
// for a frame drawn on a bare surface.
Composition* compositionEnCours = nullptr;
std::optional<Couche> coucheAFiger;
// The page or its fade moved during this frame: a copy of it would be stale at once.
bool pageAnimee = false;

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

void dessinerPageEtFondu(dessin& d) {
    const float t = anim("transition", 1);
    const bool avant = ui.animEnCours;
    ui.animEnCours = false;
    dessinerPage(d);
    pageAnimee = ui.animEnCours || t < 1;
    ui.animEnCours = ui.animEnCours || avant;
    if (t < 1) d.remplir(alpha(0x0B0911, 255 * (1 - t) * (1 - t)), 84, 44, 1236, 796);
}

// The menu freezes the page whatever it does (it lasts 200 ms); the other layers only a
// page that stands still.
void figerAvant(Couche couche) {
    if (!compositionEnCours || coucheAFiger != couche) return;
    if (couche != Couche::menu && pageAnimee) return;
    figerPage(*compositionEnCours, couche);
}

// The frame's layers from `depuis` up; those below are already in the buffer. `calques`:
// the buffers of a frame over the frozen page, which hold what moves but looks the same.
void dessinerCouches(dessin& d, Couche depuis, Composition* calques = nullptr) {
    if (depuis <= Couche::page) dessinerPageEtFondu(d);
    figerAvant(Couche::menu);
    if (depuis <= Couche::menu) {
        dessinerMenu(d);
        dessinerBarreTitre(d);
        if (ui.occupe) {
            garderSeulementMin();
            dessinerVoileOccupe(d);
        }
    }
    figerAvant(Couche::sablier);
    if (ui.occupe) dessinerSablier(d);
    figerAvant(Couche::modale);
    if (ui.modaleCourante) {
        ui.zones.clear();
        ui.champsPlaces.clear();
        ui.entreesChamps.clear();
        dessinerModale(d, calques);
    }
    figerAvant(Couche::toast);
    dessinerToast(d);
}

void imageSurSurface(Surface& s) {
    ui.defilParCache = false;
    ui.animEnCours = false;
    ui.autreAnim = false;
    ui.pageFigee = false;
    ui.zones.clear();
    ui.champsPlaces.clear();
    ui.entreesChamps.clear();
    ui.vivants.clear();
    ui.debutZonesDefil = -1;
    ui.finZonesDefil = -1;
    debutImageEntiere();
    dessin d(s);
    if (ui.ecranExclusif) {
        // Nothing behind it can be reached: a dialog it covers is dropped.
        ui.modaleCourante.reset();
        dessinerEcranExclusif(d);
        dessinerBarreTitre(d);
    } else {
        dessinerCouches(d, Couche::page);
    }
    finImageEntiere();
}

void imageComplete(Composition& c) {
    coucheAFiger = coucheMobile();
    compositionEnCours = &c;
    c.dessiner(true, imageSurSurface);
    compositionEnCours = nullptr;
    retenirZonesFixes();
}

// Only what moves, over the frozen copy of what lies under it; false, with nothing drawn,
// when the copy is gone.
bool imageSurFigee(Composition& c) {
    if (!c.reprendreFige()) return false;
    const Couche depuis = ui.figee.depuis;
    ui.animEnCours = false;
    ui.autreAnim = false;
    ui.zones = ui.figee.zones;
    ui.vivants = ui.figee.vivants;
    ui.champsPlaces = ui.figee.champsPlaces;
    ui.entreesChamps = ui.figee.entreesChamps;
    if (depuis == Couche::menu) poserFondMenu(c);
    c.dessiner(false, [depuis, &c](Surface& s) {
        dessin d(s);
        dessinerCouches(d, depuis, &c);
    });
    ui.fondMenuPose = 0;
    // Once it stops, one full frame brings the page back to life.
    if (coucheMobile() != depuis) ui.animEnCours = true;
    return true;
}

bool imageDefilee(Composition& c) {
    if (ui.defilParCache) return peindreDefil(c);
    if (ui.autreAnim) {
        // Everything else jumps to its end, so that the next frame can use the cache.
        ui.dessinFige = true;
        imageComplete(c);
        ui.dessinFige = false;
        ui.animEnCours = true;
        return true;
    }
    if (!cacheValide(c) && !construireCache(c)) return false;
    ui.survolARevoir = true;
    ui.defilParCache = true;
    return peindreDefil(c);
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
    imageSurSurface(s);
}

void peindreImage(Composition& c) {
    avancerHorloge();
    if (!ui.ecranExclusif) {
        if (defilementEnCours(&c) && imageDefilee(c)) return;
        if (figeeUtilisable() && imageSurFigee(c)) return;
    }
    imageComplete(c);
}

void apresPeinture() {
    masquerChampsNonPlaces();
    reglerMinuterie();
    if (!ui.defilParCache && ui.survolARevoir) {
        ui.survolARevoir = false;
        revoirSurvol();
    }
    if (auto action = std::exchange(ui.apresImage, {})) action();
}

void apresImageMontree(std::function<void()> action) {
    if (ui.minimisee || !plateforme().fenetre) {
        action();
        return;
    }
    ui.apresImage = std::move(action);
    redessiner();
}

bool imagesEnContinu() { return !ui.minimisee && (ui.animEnCours || ui.occupe); }
