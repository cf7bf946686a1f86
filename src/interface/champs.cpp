#include "interface/champs.h"

#include "core/win32.h"
#include "interface/evenements.h"
#include "interface/langue.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"

#include <array>
#include <utility>

ChampsUI champsUI;

namespace {
constexpr const char* indicationServeur = "IP ou adresse de ton serveur (facultatif)";
constexpr const char* indicationRecherche = "Recherche ton optimisation…";
constexpr const char* indicationMot = "Écris le mot ici";
constexpr const char* indicationApplications = "Rechercher une application…";
constexpr int texteCentre = 1;

std::array<std::pair<Champ, const char*>, 4> indications() {
    return {{{champsUI.serveur, indicationServeur},
             {champsUI.recherche, indicationRecherche},
             {champsUI.mot, indicationMot},
             {champsUI.applications, indicationApplications}}};
}

bool menuOuvert() {
    if (ui.ecran != VueFenetre::application) return false;
    const auto it = ui.valeursAnim.find("menuOuvert");
    return it != ui.valeursAnim.end() && it->second > 0.001F;
}

// A native field would sit above the dialog, the busy overlay or the open menu.
bool champsCaches() { return ui.modaleCourante || ui.occupe || menuOuvert(); }

bool place(Champ champ) {
    const auto it = ui.champsPlaces.find(champ);
    return it != ui.champsPlaces.end() && it->second;
}
}  // namespace

Champ creerChamp(const std::string& indication, bool motDePasse, int longueurMax, int styles) {
    auto* f = plateforme().fenetre.get();
    return f ? f->creerChamp(indication, motDePasse, longueurMax, styles) : -1;
}

void creerChamps() {
    champsUI.serveur = creerChamp(indicationServeur, false, 253, 0);
    champsUI.recherche = creerChamp(indicationRecherche, false, 60, 0);
    champsUI.mot = creerChamp(indicationMot, false, 20, texteCentre);
    champsUI.applications = creerChamp(indicationApplications, false, 60, 0);
    majIndications();
}

void placerChamp(Champ champ, float x, float y, float w, float h) {
    auto* f = plateforme().fenetre.get();
    if (!f || champ < 0) return;
    // While the page is drawn into the scroll cache the field stays where it is: scroll
    // frames place it from the position kept, in page coordinates.
    if (ui.dansCache) {
        ui.cache.positionsChamps[champ] = {x, y, w, h};
        return;
    }
    if (champsCaches()) return;
    ui.champsPlaces[champ] = true;
    const float vue = y - (ui.dansDefil ? ui.defilAffiche[ui.pageCourante] : 0);
    const RectPixels place{px(x), px(vue), px(w), px(h)};
    const auto derniere = ui.placesChamps.find(champ);
    // Moving a field repaints it: only when its place really changed, or it flickers.
    if (derniere == ui.placesChamps.end() || derniere->second != place) {
        ui.placesChamps[champ] = place;
        f->deplacerChamp(champ, place);
    }
    f->montrerChamp(champ, true);
}

void surEntree(Champ champ, std::function<void()> action) {
    ui.entreesChamps[champ] = std::move(action);
}

void champValide(Champ champ) {
    const auto it = ui.entreesChamps.find(champ);
    if (place(champ) && it != ui.entreesChamps.end() && it->second) it->second();
}

void boiteChamp(dessin& d, Champ champ, float x, float y, float w) {
    d.arrondi(0xFF201B2C, x, y, w, 46, 10);
    d.contour(0x22FFFFFF, x + 0.5F, y + 0.5F, w - 1, 45, 10, 1);
    placerChamp(champ, x + 14, y + 12, w - 28, 24);
}

void masquerChampsNonPlaces() {
    auto* f = plateforme().fenetre.get();
    if (!f) return;
    for (const auto& [champ, indication] : indications()) {
        if (champ >= 0 && !place(champ)) f->montrerChamp(champ, false);
    }
}

void majIndications() {
    auto* f = plateforme().fenetre.get();
    if (!f) return;
    for (const auto& [champ, indication] : indications()) {
        if (champ >= 0) f->indication(champ, tr(indication));
    }
}
