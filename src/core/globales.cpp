#include "core/globales.h"

#include "core/marqueur.h"
#include "plateforme/plateforme.h"

const std::string_view modeDev = VELLUMTIDE_MODE_DEV;
Globales globales;
FileUI fileUI;
std::atomic<bool> programmeFerme{false};

bool estDemarrageAuto(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front() == "--demarrage";
}

void initGlobales() {
    auto& systeme = *plateforme().systeme;
    globales.demarrage = estDemarrageAuto(systeme.arguments());
    globales.build = lireMarqueur(marqueurBuild);
    globales.heureDebut = systeme.heureUnix();
}
