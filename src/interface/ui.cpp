#include "interface/ui.h"

#include "core/win32.h"
#include "interface/champs.h"
#include "interface/region_vive.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <chrono>
#include <cmath>

EtatUI ui;

namespace {
double horlogeStable() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool cleSansAutreAnim(const std::string& cle) {
    return cle.starts_with("defil:") || cle == "toast";
}

bool cleNonFigee(const std::string& cle) {
    return cle.starts_with("defil:") || cle == "toast" || cle == "transition";
}
}  // namespace

std::function<double()> horlogeUI = horlogeStable;

double maintenant() { return horlogeUI(); }

void reinitialiserUI() {
    ui = EtatUI{};
    oublierRegionVive();
    champsUI = {};
}

float borner(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

int px(float v) { return static_cast<int>(v * echelle + 0.5F); }

float pixelDefil(float v) { return std::round(v * echelle) / echelle; }

std::string cleDefil(int page) { return "defil:" + std::to_string(page % 10); }

void redessiner() {
    ui.changement = true;
    ++ui.version;
    imageEntiereDue();
    if (auto* f = plateforme().fenetre.get()) f->invalider();
}

float zoneClic(const std::string& id, std::function<void()> action, float x, float y, float w,
               float h) {
    if (ui.dansDefil && !ui.dansCache) {
        const float vue = y - ui.defilAffiche[ui.pageCourante];
        const float haut = std::max(vue, 128.0F);
        const float bas = std::min(vue + h, 820.0F);
        if (haut < bas) ui.zones.push_back({x, haut, w, bas - haut, id, std::move(action)});
    } else {
        ui.zones.push_back({x, y, w, h, id, std::move(action)});
    }
    return anim("survol:" + id, id == ui.idSurvol ? 1.0F : 0.0F);
}

const zone* zoneA(float x, float y) {
    const float lx = x / echelle;
    const float ly = y / echelle;
    for (auto it = ui.zones.rbegin(); it != ui.zones.rend(); ++it) {
        if (it->x <= lx && lx < it->x + it->w && it->y <= ly && ly < it->y + it->h) return &*it;
    }
    return nullptr;
}

void revoirSurvol() {
    auto* f = plateforme().fenetre.get();
    const auto position = f ? f->curseur() : std::nullopt;
    if (!position) return;
    const zone* z =
        zoneA(static_cast<float>(position->first), static_cast<float>(position->second));
    const std::string id = z ? z->id : std::string();
    if (id != ui.idSurvol) {
        ui.idSurvol = id;
        redessiner();
    }
}

double vivant(std::function<double()> lire) {
    const double valeur = lire();
    ui.vivants.emplace_back(std::move(lire), valeur);
    return valeur;
}

float animV(const std::string& cle, float cible, float vitesse, float epsilon) {
    auto [it, nouveau] = ui.valeursAnim.try_emplace(cle, cible);
    float& valeur = it->second;
    if (nouveau || std::fabs(cible - valeur) < epsilon || (ui.dessinFige && !cleNonFigee(cle))) {
        valeur = cible;
        return cible;
    }
    valeur += (1.0F - std::exp(-vitesse * ui.dureeImage)) * (cible - valeur);
    ui.animEnCours = true;
    if (!cleSansAutreAnim(cle)) {
        ui.autreAnim = true;
        ui.changement = true;
    }
    return valeur;
}

float anim(const std::string& cle, float cible) { return animV(cle, cible, 16.0F, 0.003F); }

void avancerHorloge() {
    const double t = maintenant();
    const double ecart = ui.derniereImage < 0 ? 0.0 : t - ui.derniereImage;
    ui.derniereImage = t;
    ui.dureeImage = (ecart > 0.05 || ecart <= 0) ? 0.016F : static_cast<float>(ecart);
}
