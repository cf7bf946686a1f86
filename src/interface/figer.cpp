#include "interface/figer.h"

#include "interface/cache_defilement.h"
#include "interface/menu.h"
#include "interface/toast.h"

#include <cmath>

namespace {
constexpr float presqueArrive = 0.003F;

bool animationEnCours(const std::string& cle, float cible) {
    const auto it = ui.valeursAnim.find(cle);
    return it != ui.valeursAnim.end() && std::fabs(it->second - cible) >= presqueArrive;
}

// Also at the first frame of its movement, before the menu has seen its new target.
bool menuBouge() {
    const float cible = ui.menuSurvole && !ui.modaleCourante ? 1.0F : 0.0F;
    return cible != ui.menuCible || menuEnMouvement();
}
}  // namespace

std::optional<Couche> coucheMobile() {
    if (menuBouge()) {
        if (ui.modaleCourante || ui.occupe) return std::nullopt;
        return Couche::menu;
    }
    if (ui.occupe) return Couche::sablier;
    if (ui.modaleCourante && animationEnCours("modale", 1)) return Couche::modale;
    if (animationEnCours("toast", toastVisible() ? 1.0F : 0.0F)) return Couche::toast;
    return std::nullopt;
}

void figerPage(Composition& c, Couche depuis) {
    if (!c.figer()) return;
    ui.pageFigee = true;
    ui.figee.depuis = depuis;
    ui.figee.version = ui.version;
    ui.figee.zones = ui.zones;
    ui.figee.vivants = ui.vivants;
    ui.figee.fondMenu = false;
    ui.figee.carte = false;
    // The fields would sit over the sliding menu: they hide until it stops.
    if (depuis == Couche::menu) {
        ui.figee.champsPlaces.clear();
        ui.figee.entreesChamps.clear();
    } else {
        ui.figee.champsPlaces = ui.champsPlaces;
        ui.figee.entreesChamps = ui.entreesChamps;
    }
    armerLiberation();
}

bool figeeUtilisable() {
    return ui.pageFigee && ui.figee.version == ui.version && coucheMobile() == ui.figee.depuis;
}
