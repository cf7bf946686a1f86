#include "plateforme/plateforme.h"

#include "plateforme/plantage.h"

#include <string>

namespace {
Plateforme installee;
}

void installerPlateforme(Plateforme p) { installee = std::move(p); }

Plateforme& plateforme() { return installee; }

std::string texteStatutSortie(unsigned long code) { return "exit status " + std::to_string(code); }

Erreur delaiEcoule() { return Erreur{"le programme ne répondait plus : il a été arrêté"}; }

bool estDelaiEcoule(const Statut& statut) { return statut && statut->texte == delaiEcoule().texte; }

Erreur caractereNul() { return Erreur{"texte invalide : il contient un caractère nul"}; }

bool contientNul(std::string_view texte) { return texte.find('\0') != std::string_view::npos; }

std::string textePlantage(const std::string& valeur, const std::string& pile) {
    return valeur + "\n" + pile;
}
