#include "core/win32.h"
#include "interface/pages.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"

namespace {
constexpr float hautRegion = 136;
constexpr float hauteurVue = 684;
constexpr float poucePlusCourt = 40;

void clipPage(dessin& d) { d.clip(84, 128, 1236, 712); }

void invaliderSeulement() {
    if (auto* f = plateforme().fenetre.get()) f->invalider();
}
}  // namespace

float debutDefilement(dessin& d) {
    const int p = ui.pageCourante;
    ui.pageDefilable[p] = true;
    ui.dansDefil = true;
    ui.debutZonesDefil = static_cast<int>(ui.zones.size());
    // The page is laid out at scroll 0 in both kinds of frame and moved by the surface: the
    // same coordinates round the same way, in the cache and in the window.
    if (ui.dansCache) {
        ui.defilAffiche[p] = static_cast<float>(ui.cache.debut) / echelle;
    } else {
        clipPage(d);
        const float v = animV(cleDefil(p), ui.defilCible[p], 13, 0.3F);
        ui.defilAffiche[p] = pixelDefil(borner(v, 0, ui.defilMax[p]));
    }
    d.decaler(ui.defilAffiche[p]);
    return hautRegion;
}

void finDefilement(dessin& d, float finY) {
    const int p = ui.pageCourante;
    ui.dansDefil = false;
    ui.finZonesDefil = static_cast<int>(ui.zones.size());
    d.decaler(0);
    ui.hauteurContenu[p] = finY - hautRegion;
    ui.defilMax[p] = std::max(0.0F, ui.hauteurContenu[p] - hauteurVue);
    if (ui.dansCache) return;
    d.declip();
    float& cible = ui.defilCible[p];
    if (cible < 0 || cible > ui.defilMax[p]) {
        cible = borner(cible, 0, ui.defilMax[p]);
        ui.animEnCours = true;
    }
    barreDefilement(d, borner(ui.defilAffiche[p], 0, ui.defilMax[p]));
}

void barreDefilement(dessin& d, float defil) {
    const int p = ui.pageCourante;
    const float maxi = ui.defilMax[p];
    if (maxi <= 0) return;
    const float e = std::max(poucePlusCourt, hauteurVue * hauteurVue / ui.hauteurContenu[p]);
    ui.hauteurPouce = e;
    ui.hautPouce = hautRegion + defil * (hauteurVue - e) / maxi;
    float h = zoneClic(
        "barreDefil", [] {}, 1298, hautRegion, 22, hauteurVue);
    if (ui.barreSaisie) h = 1;
    const float f = 5 + 3 * h;
    d.arrondi(alpha(0xFFFFFF, 64 + 80 * h), 1311 - f / 2, ui.hautPouce, f, e, f / 2);
}

void reprendreClipPage(dessin& d) {
    d.declip();
    if (!ui.dansDefil || ui.dansCache) return;
    d.decaler(0);
    clipPage(d);
    d.decaler(ui.defilAffiche[ui.pageCourante]);
}

void remonterPage(int page) {
    ui.defilCible[page] = 0;
    ui.valeursAnim[cleDefil(page)] = 0;
}

void glisserBarre(float y) {
    const int p = ui.pageCourante;
    if (ui.defilMax[p] <= 0 || ui.hauteurPouce >= hauteurVue) return;
    const float part = (y - ui.prisePouce - hautRegion) / (hauteurVue - ui.hauteurPouce);
    ui.defilCible[p] = borner(part, 0, 1) * ui.defilMax[p];
    invaliderSeulement();
}
