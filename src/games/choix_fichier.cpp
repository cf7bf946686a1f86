#include "games/choix_fichier.h"

#include "plateforme/plateforme.h"

std::optional<std::string> listeDoubleNul(const std::vector<std::string>& textes) {
    std::string liste;
    for (const auto& texte : textes) {
        if (texte.find('\0') != std::string::npos) return std::nullopt;
        liste += texte;
        liste += '\0';
    }
    liste += '\0';
    return liste;
}

std::string choisirFichier(const std::string& titre, const std::string& libelle) {
    const auto filtre = listeDoubleNul({libelle, "*.exe"});
    if (!filtre) return {};
    return plateforme().shell->choisirFichier(titre, *filtre);
}
