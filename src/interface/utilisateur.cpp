#include "interface/utilisateur.h"

#include "plateforme/plateforme.h"

namespace {
std::string libelleLu;

std::string premierMot(const std::string& texte) {
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string::npos) return {};
    return texte.substr(debut, texte.find_first_of(" \t", debut) - debut);
}
}  // namespace

std::string libelleDe(const std::string& affiche, const std::string& utilisateur) {
    auto mot = premierMot(affiche);
    return mot.empty() ? premierMot(utilisateur) : mot;
}

void lireLibelleUtilisateur() {
    libelleLu =
        libelleDe(plateforme().systeme->nomAfficheCompte(), plateforme().systeme->nomUtilisateur());
}

const std::string& libelleUtilisateur() { return libelleLu; }
