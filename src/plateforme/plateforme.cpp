#include "plateforme/plateforme.h"

#include "plateforme/plantage.h"

#include <string>

namespace {
Plateforme installee;
}

void installerPlateforme(Plateforme p) { installee = std::move(p); }

Plateforme& plateforme() { return installee; }

std::string texteStatutSortie(unsigned long code) { return "exit status " + std::to_string(code); }

std::string textePlantage(const std::string& valeur, const std::string& pile) {
    return valeur + "\n" + pile;
}
