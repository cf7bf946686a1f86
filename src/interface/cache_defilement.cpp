#include "interface/cache_defilement.h"

#include "core/win32.h"
#include "interface/champs.h"
#include "interface/evenements.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr float hautCopie = 128;
constexpr float gaucheCopie = 84;
constexpr float basBande = 820;
constexpr float margeCache = 300;
constexpr int lignesEnPlus = 8;
constexpr unsigned delaiPrecacheMs = 180;
constexpr unsigned delaiLiberationMs = 30000;
constexpr Couleur fondCache = 0xFF0B0911;

ServiceFenetre* fenetreDuCache() { return plateforme().fenetre.get(); }

Composition* compositionFenetre() {
    auto* f = fenetreDuCache();
    return f ? f->composition() : nullptr;
}

bool menuFerme() {
    const auto it = ui.valeursAnim.find("menuOuvert");
    return it == ui.valeursAnim.end() || it->second < 0.001F;
}

bool transitionFinie() {
    const auto it = ui.valeursAnim.find("transition");
    return it == ui.valeursAnim.end() || it->second >= 1;
}

int lignesVoulues(const Composition& c) {
    return px(ui.defilMax[ui.pageCourante]) + c.hauteur() + lignesEnPlus;
}

int pixelsDefil(float v) { return static_cast<int>(std::lround(v * echelle)); }

// The band's top when the page is longer than the cache: centred between where the page
// shows and where it goes.
int debutBande(const Composition& c, int voulues) {
    const int lignes = c.lignesCache();
    if (voulues <= lignes) return 0;
    const int p = ui.pageCourante;
    const int centre = (pixelsDefil(ui.defilAffiche[p]) + pixelsDefil(ui.defilCible[p])) / 2;
    return std::clamp(centre + c.hauteur() / 2 - lignes / 2, 0, voulues - lignes);
}

// Drawn as a full frame draws it, but whole, unclipped and at the band's top; the frame's
// own zones, fields and readings are put back afterwards.
void dessinerDansCache(Composition& c, int debut) {
    const int p = ui.pageCourante;
    auto zones = std::exchange(ui.zones, {});
    auto places = std::exchange(ui.champsPlaces, {});
    auto entrees = std::exchange(ui.entreesChamps, {});
    auto vivants = std::exchange(ui.vivants, {});
    const bool animEnCours = ui.animEnCours;
    const float affiche = ui.defilAffiche[p];
    ui.zones.reserve(64);
    ui.cache.positionsChamps.clear();
    ui.cache.debut = debut;
    ui.cache.lignes = c.lignesCache();
    ui.debutZonesDefil = -1;
    ui.finZonesDefil = -1;
    const float basLogique = static_cast<float>(c.lignesCache()) / echelle + 2;
    c.dessinerCache([basLogique](Surface& s) {
        dessin d(s);
        d.remplir(fondCache, 0, 0, 1320, basLogique);
        ui.dansCache = true;
        ui.dessinFige = true;
        dessinerPage(d);
        ui.dansCache = false;
        ui.dessinFige = false;
    });
    ui.cache.zones.clear();
    if (ui.debutZonesDefil >= 0 && ui.finZonesDefil >= ui.debutZonesDefil) {
        const auto z = ui.zones.begin();
        ui.cache.zones.assign(z + ui.debutZonesDefil, z + ui.finZonesDefil);
    }
    ui.zones = std::move(zones);
    ui.champsPlaces = std::move(places);
    ui.entreesChamps = std::move(entrees);
    ui.vivants = std::move(vivants);
    ui.animEnCours = animEnCours;
    ui.defilAffiche[p] = affiche;
    ui.debutZonesDefil = -1;
    ui.finZonesDefil = -1;
}

bool enBande(const Composition& c) {
    return ui.cache.debut > 0 || lignesVoulues(c) > c.lignesCache();
}

// The cache row shown at the top of the copied band for a scroll of `d` device pixels;
// none when a band cache does not hold it.
std::optional<int> ligneSource(const Composition& c, int d) {
    const int haut = px(hautCopie);
    const int source = haut + d - ui.cache.debut;
    if (!enBande(c)) return haut + std::min(d, c.lignesCache() - c.hauteur());
    if (source < 0 || source + c.hauteur() - haut > c.lignesCache()) return std::nullopt;
    return source;
}

// The view's middle more than a quarter of the band away from the band's.
bool loinDuMilieu(const Composition& c, int pixels) {
    const int milieuVue = pixels + c.hauteur() / 2;
    const int milieuBande = ui.cache.debut + c.lignesCache() / 2;
    return std::abs(milieuVue - milieuBande) > c.lignesCache() / 4;
}

std::vector<zone> zonesDefilees(float decalage) {
    std::vector<zone> zones = ui.cache.fixesAvant;
    for (const zone& z : ui.cache.zones) {
        const float haut = std::max(z.y - decalage, hautCopie);
        const float bas = std::min(z.y - decalage + z.h, basBande);
        if (haut < bas) zones.push_back({z.x, haut, z.w, bas - haut, z.id, z.action});
    }
    zones.insert(zones.end(), ui.cache.fixesApres.begin(), ui.cache.fixesApres.end());
    return zones;
}

void placerChampsDefiles(float decalage) {
    ui.champsPlaces.clear();
    for (const auto& [champ, r] : ui.cache.positionsChamps) {
        if (champVisible(r.y)) placerChamp(champ, r.x, r.y - decalage, r.w, r.h);
    }
}
}  // namespace

int plafondLignesCache(int largeur) {
    if (largeur <= 0) return 0;
    return static_cast<int>(std::min<long long>(lignesCacheMax, octetsCacheMax / (4LL * largeur)));
}

bool cacheEligible(const Composition* c) {
    return c && c->largeur() > 0 && ui.ecran == VueFenetre::application && !ui.modaleCourante &&
           !ui.occupe && ui.pageDefilable[ui.pageCourante] && transitionFinie();
}

bool defilementEnCours(const Composition* c) {
    if (!cacheEligible(c) || !menuFerme()) return false;
    const int p = ui.pageCourante;
    const auto it = ui.valeursAnim.find(cleDefil(p));
    return it != ui.valeursAnim.end() && std::fabs(ui.defilCible[p] - it->second) > 0.3F;
}

bool cacheValide(const Composition& c) {
    return ui.cacheConstruit && !ui.changement && ui.cache.page == ui.pageCourante &&
           ui.cache.langue == langueCourante() && ui.cache.largeur == c.largeur() &&
           ui.cache.hauteur == c.hauteur() && ui.cache.echelle == echelle &&
           c.largeurCache() == c.largeur() && c.lignesCache() > 0;
}

bool construireCache(Composition& c) {
    ui.cacheConstruit = false;
    const int plafond = plafondLignesCache(c.largeur());
    for (int passe = 0; passe < 2; ++passe) {
        const int voulues = lignesVoulues(c);
        if (c.largeurCache() != c.largeur() || c.lignesCache() < std::min(voulues, plafond)) {
            if (!c.creerCache(std::min(voulues + px(margeCache), plafond))) return false;
        }
        dessinerDansCache(c, debutBande(c, voulues));
        if (lignesVoulues(c) <= c.lignesCache() || c.lignesCache() >= plafond) break;
    }
    ui.cacheConstruit = true;
    ui.cache.recentrer = false;
    ui.cache.page = ui.pageCourante;
    ui.cache.langue = langueCourante();
    ui.cache.largeur = c.largeur();
    ui.cache.hauteur = c.hauteur();
    ui.cache.echelle = echelle;
    ui.changement = false;
    armerLiberation();
    return true;
}

bool peindreDefil(Composition& c) {
    if (!ui.cacheConstruit || ui.cache.largeur != c.largeur() || ui.cache.hauteur != c.hauteur()) {
        return false;
    }
    ui.animEnCours = false;
    const int p = ui.pageCourante;
    const std::string cle = cleDefil(p);
    float v = animV(cle, ui.defilCible[p], 13, 0.3F);
    // Within the last third of a pixel this frame ends the scroll itself: otherwise the next
    // one would no longer be a scroll frame and would draw everything to get there.
    if (std::fabs(ui.defilCible[p] - v) <= 0.3F) {
        v = ui.valeursAnim[cle] = ui.defilCible[p];
        ui.animEnCours = false;
    }
    v = std::clamp(v, 0.0F, ui.defilMax[p]);
    const int pixels = pixelsDefil(v);
    ui.defilAffiche[p] = static_cast<float>(pixels) / echelle;
    auto source = ligneSource(c, pixels);
    if (!source) {
        if (!construireCache(c)) return false;
        source = ligneSource(c, pixels);
        if (!source) return false;
    }
    // The menu strip's antialiased edge bleeds into the column at its right: that column
    // belongs to the background, which the back buffer already holds.
    c.copierCache(px(gaucheCopie) + 1, px(hautCopie), *source);
    ui.vivants = ui.cache.vivants;
    c.dessiner(false, [p](Surface& s) {
        dessin d(s);
        barreDefilement(d, ui.defilAffiche[p]);
        dessinerToast(d);
    });
    ui.zones = zonesDefilees(ui.defilAffiche[p]);
    placerChampsDefiles(ui.defilAffiche[p]);
    if (ui.valeursAnim[cle] == ui.defilCible[p]) {
        ui.defilParCache = false;
        ui.survolARevoir = true;
        auto* f = fenetreDuCache();
        if (ui.changement && f) f->invalider();
        ui.cache.recentrer = enBande(c) && loinDuMilieu(c, pixels);
        armerLiberation();
    }
    return true;
}

void retenirZonesFixes() {
    ui.cache.vivants = ui.vivants;
    const int debut = ui.debutZonesDefil;
    const int fin = ui.finZonesDefil;
    // A dialog or the busy overlay replaced the page's zones: no scroll frame comes before
    // the full frame that follows them.
    if (debut < 0 || fin < debut || fin > static_cast<int>(ui.zones.size())) return;
    const auto z = ui.zones.begin();
    ui.cache.fixesAvant.assign(z, z + debut);
    ui.cache.fixesApres.assign(z + fin, ui.zones.end());
}

void armerLiberation() {
    if (auto* f = fenetreDuCache()) f->armerMinuterie(Minuterie::liberation, delaiLiberationMs);
}

void oublierCache() {
    ui.cacheConstruit = false;
    ui.defilParCache = false;
    ui.pageFigee = false;
}

bool horsVue(float y, float h) {
    const float defil = ui.defilAffiche[ui.pageCourante];
    if (ui.dansCache) {
        const float bas = static_cast<float>(ui.cache.lignes) / echelle;
        return y - defil > bas || y + h - defil < 0;
    }
    return y - defil > 840 || y + h - defil < hautCopie;
}

bool champVisible(float y) {
    const float vue = y - ui.defilAffiche[ui.pageCourante];
    return ui.dansCache || (vue - 11 >= hautCopie && vue + 33 <= basBande);
}

// A page showing live readings changes every second or so: built ahead, the cache would be
// stale before it is used, and the build would cost the processor on every tick.
void avantAttente() {
    auto* f = fenetreDuCache();
    const bool aRefaire = ui.changement || ui.cache.recentrer;
    if (!f || !aRefaire || ui.cacheProgramme || !ui.vivants.empty() ||
        !cacheEligible(f->composition()) || !menuFerme()) {
        return;
    }
    ui.cacheProgramme = true;
    f->armerMinuterie(Minuterie::cache, delaiPrecacheMs);
}

void minuterieEchue(Minuterie m) {
    Composition* c = compositionFenetre();
    if (m == Minuterie::liberation) {
        oublierCache();
        if (c) c->libererSecondaires();
        return;
    }
    ui.cacheProgramme = false;
    const bool aRefaire = ui.changement || ui.cache.recentrer;
    if (aRefaire && cacheEligible(c) && menuFerme() && !ui.animEnCours && !ui.minimisee) {
        construireCache(*c);
    }
}

void affichageChange() {
    oublierCache();
    if (Composition* c = compositionFenetre()) c->libererSecondaires();
    redessiner();
}
