#include "games/choix_fichier.h"

#include "plateforme/plateforme.h"

std::string choisirFichier(const std::string& titre, const std::string& libelle) {
    return plateforme().shell->choisirFichier(titre, {{libelle, "*.exe"}});
}
