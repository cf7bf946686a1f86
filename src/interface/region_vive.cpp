#include "interface/region_vive.h"

#include "core/win32.h"
#include "interface/evenements.h"
#include "interface/menu.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <cmath>

namespace {
// Device pixels kept around the part: its anti-aliased edges stay inside what is redrawn.
constexpr int margeRegion = 2;

struct etatRegion {
    std::function<void(dessin&)> dessiner;  // empty: the last full frame had no such part
    Rect rect;
    int page = -1;
    // Something else changed or moved since the last full frame.
    bool imageEntiere = true;
    // An animation of the part moved while it was last drawn.
    bool animeDedans = false;
    // The live readings the part drew, [debut, fin) in `ui.vivants`.
    std::size_t debutVivants = 0;
    std::size_t finVivants = 0;
};
etatRegion region;

// The part drawn, its own readings and animations told apart from the rest of the frame's.
void dessinerPartie(dessin& d) {
    const bool animeAvant = ui.animEnCours;
    const auto zonesAvant = ui.zones.size();
    const auto champsAvant = ui.champsPlaces.size();
    ui.animEnCours = false;
    region.debutVivants = ui.vivants.size();
    region.dessiner(d);
    region.finVivants = ui.vivants.size();
    region.animeDedans = ui.animEnCours;
    ui.animEnCours = animeAvant;
    if (ui.zones.size() != zonesAvant || ui.champsPlaces.size() != champsAvant) {
        region.imageEntiere = true;
    }
}

// What lies over the part, or moves beside it, in the frame to come.
bool recouverte() {
    return ui.ecran != VueFenetre::application || ui.pageCourante != region.page || ui.occupe ||
           ui.modaleCourante || !ui.texteToast.empty() || ui.menuCible != 0 ||
           largeurMenuActuelle() > region.rect.x;
}

RectPixels pixelsDe(Rect r) {
    const int x0 = std::max(0, static_cast<int>(std::floor(r.x * echelle)) - margeRegion);
    const int y0 = std::max(0, static_cast<int>(std::floor(r.y * echelle)) - margeRegion);
    const int x1 = static_cast<int>(std::ceil((r.x + r.w) * echelle)) + margeRegion;
    const int y1 = static_cast<int>(std::ceil((r.y + r.h) * echelle)) + margeRegion;
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void regionVive(dessin& d, Rect r, std::function<void(dessin&)> dessiner) {
    region.dessiner = std::move(dessiner);
    region.rect = r;
    region.page = ui.pageCourante;
    dessinerPartie(d);
}

void debutImageEntiere() {
    region = {};
    region.imageEntiere = false;
}

// Moving outside the part, the frame needs another full one.
void finImageEntiere() {
    if (ui.animEnCours || !region.dessiner) region.imageEntiere = true;
    ui.animEnCours = ui.animEnCours || region.animeDedans;
}

void imageEntiereDue() { region.imageEntiere = true; }

void oublierRegionVive() { region = {}; }

std::optional<RectPixels> regionSeuleAPeindre() {
    if (!region.dessiner || region.imageEntiere || recouverte()) return std::nullopt;
    return pixelsDe(region.rect);
}

void peindreRegionSeule(Surface& s) {
    avancerHorloge();
    const auto debut = ui.vivants.begin();
    ui.vivants.erase(debut + static_cast<std::ptrdiff_t>(region.debutVivants),
                     debut + static_cast<std::ptrdiff_t>(region.finVivants));
    const RectPixels p = pixelsDe(region.rect);
    dessin d(s);
    d.clip(static_cast<float>(p.x) / echelle, static_cast<float>(p.y) / echelle,
           static_cast<float>(p.w) / echelle, static_cast<float>(p.h) / echelle);
    // Nothing outside moved, or this frame would be a full one.
    ui.animEnCours = false;
    dessinerPartie(d);
    d.declip();
    ui.animEnCours = region.animeDedans;
}

void repeindreVivants() {
    bool dedans = false;
    bool dehors = false;
    for (std::size_t i = 0; i < ui.vivants.size(); ++i) {
        const auto& [lire, montre] = ui.vivants[i];
        if (lire() == montre) continue;
        (i >= region.debutVivants && i < region.finVivants ? dedans : dehors) = true;
    }
    if (dehors) {
        redessiner();
    } else if (auto* f = plateforme().fenetre.get(); dedans && f) {
        f->invalider();
    }
}
