#include "interface/region_vive.h"

#include "core/win32.h"
#include "interface/evenements.h"
#include "interface/menu.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Device pixels left out at each edge of a part's rectangle: those a fill of the rectangle
// may cover only partly, whatever the drawing library's pixel centres.
constexpr int bordRegion = 2;

struct partieVive {
    Rect rect;
    std::function<void(dessin&)> dessiner;
    // The live readings it drew, [debut, fin) in `ui.vivants`.
    std::size_t debutVivants = 0;
    std::size_t finVivants = 0;
    // Its animation moved when it was last drawn, or the tick saw one of its readings move.
    bool due = false;
};

struct etatRegion {
    std::vector<partieVive> parties;
    int page = -1;
    // Something else changed or moved since the last full frame.
    bool imageEntiere = true;
};
etatRegion regionsVives;

RectPixels pixelsPartie(Rect r) {
    const int x0 = static_cast<int>(std::floor(r.x * echelle)) + bordRegion;
    const int y0 = static_cast<int>(std::floor(r.y * echelle)) + bordRegion;
    const int x1 = static_cast<int>(std::ceil((r.x + r.w) * echelle)) - bordRegion;
    const int y1 = static_cast<int>(std::ceil((r.y + r.h) * echelle)) - bordRegion;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

RectPixels unirPixels(RectPixels a, RectPixels b) {
    if (a.w == 0 || a.h == 0) return b;
    const int x1 = std::max(a.x + a.w, b.x + b.w);
    const int y1 = std::max(a.y + a.h, b.y + b.h);
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The part drawn, its own readings and animations told apart from the rest of the frame's.
// Its readings are returned; `ui.vivants` keeps the others.
std::vector<std::pair<std::function<double()>, double>> dessinerPartie(dessin& d, partieVive& p) {
    const bool animeAvant = ui.animEnCours;
    const auto zonesAvant = ui.zones.size();
    const auto champsAvant = ui.champsPlaces.size();
    auto autres = std::move(ui.vivants);
    ui.vivants.clear();
    ui.animEnCours = false;
    p.dessiner(d);
    p.due = ui.animEnCours;
    ui.animEnCours = animeAvant;
    auto siens = std::move(ui.vivants);
    ui.vivants = std::move(autres);
    if (ui.zones.size() != zonesAvant || ui.champsPlaces.size() != champsAvant) {
        regionsVives.imageEntiere = true;
    }
    return siens;
}

// A scroll repaints without `redessiner`: a page that scrolls is always drawn whole.
bool pageDefilante() {
    const auto it = ui.pageDefilable.find(ui.pageCourante);
    return it != ui.pageDefilable.end() && it->second;
}

// What lies over the parts, or moves beside them, in the frame to come.
bool partiesRecouvertes() {
    const float gauche = std::min_element(regionsVives.parties.begin(), regionsVives.parties.end(),
                                          [](const partieVive& a, const partieVive& b) {
                                              return a.rect.x < b.rect.x;
                                          })
                             ->rect.x;
    return ui.ecran != VueFenetre::application || ui.pageCourante != regionsVives.page ||
           ui.occupe || ui.modaleCourante || !ui.texteToast.empty() || ui.menuCible != 0 ||
           largeurMenuActuelle() > gauche || pageDefilante();
}
}  // namespace

void regionVive(dessin& d, Rect r, std::function<void(dessin&)> dessiner) {
    regionsVives.page = ui.pageCourante;
    partieVive& p = regionsVives.parties.emplace_back(partieVive{r, std::move(dessiner)});
    auto siens = dessinerPartie(d, p);
    p.debutVivants = ui.vivants.size();
    ui.vivants.insert(ui.vivants.end(), std::make_move_iterator(siens.begin()),
                      std::make_move_iterator(siens.end()));
    p.finVivants = ui.vivants.size();
}

void debutImageEntiere() {
    regionsVives = {};
    regionsVives.imageEntiere = false;
}

// Moving outside the parts, the frame needs another full one.
void finImageEntiere() {
    if (ui.animEnCours || regionsVives.parties.empty()) regionsVives.imageEntiere = true;
    ui.animEnCours =
        ui.animEnCours || std::any_of(regionsVives.parties.begin(), regionsVives.parties.end(),
                                      [](const partieVive& p) { return p.due; });
}

void imageEntiereDue() { regionsVives.imageEntiere = true; }

void oublierRegionVive() { regionsVives = {}; }

std::optional<RectPixels> regionSeuleAPeindre() {
    if (regionsVives.parties.empty() || regionsVives.imageEntiere || partiesRecouvertes())
        return std::nullopt;
    RectPixels tout{};
    for (const auto& p : regionsVives.parties) {
        if (p.due) tout = unirPixels(tout, pixelsPartie(p.rect));
    }
    return tout;
}

void peindreRegionSeule(Surface& s) {
    avancerHorloge();
    dessin d(s);
    bool anime = false;
    for (auto& p : regionsVives.parties) {
        if (!p.due) continue;
        const RectPixels px = pixelsPartie(p.rect);
        d.clip(static_cast<float>(px.x) / echelle, static_cast<float>(px.y) / echelle,
               static_cast<float>(px.w) / echelle, static_cast<float>(px.h) / echelle);
        auto siens = dessinerPartie(d, p);
        d.declip();
        anime = anime || p.due;
        const auto debut = ui.vivants.begin() + static_cast<std::ptrdiff_t>(p.debutVivants);
        if (siens.size() == p.finVivants - p.debutVivants) {
            std::move(siens.begin(), siens.end(), debut);
        } else {
            regionsVives.imageEntiere = true;
        }
    }
    // Nothing outside moved, or this frame would be a full one.
    ui.animEnCours = anime;
    // A part that drew otherwise than before (another count of readings, a zone) is drawn
    // with the rest of the page again, at once.
    if (regionsVives.imageEntiere) redessiner();
}

void repeindreVivants() {
    bool dehors = false;
    bool dedans = false;
    for (std::size_t i = 0; i < ui.vivants.size(); ++i) {
        const auto& [lire, montre] = ui.vivants[i];
        if (lire() == montre) continue;
        const auto sienne = std::find_if(
            regionsVives.parties.begin(), regionsVives.parties.end(),
            [i](const partieVive& p) { return i >= p.debutVivants && i < p.finVivants; });
        if (sienne == regionsVives.parties.end()) {
            dehors = true;
        } else {
            sienne->due = true;
            dedans = true;
        }
    }
    if (dehors) {
        redessiner();
    } else if (auto* f = plateforme().fenetre.get(); dedans && f) {
        if (const auto parties = regionSeuleAPeindre()) {
            f->invaliderPixels(*parties);
        } else {
            f->invalider();
        }
    }
}
