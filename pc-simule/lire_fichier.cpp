#include "lire_fichier.h"

#include "chemin_natif.h"

#include <fstream>
#include <sstream>

std::optional<std::string> lireFichier(const std::string& chemin) {
    std::ifstream fichier(cheminNatif(chemin), std::ios::binary);
    if (!fichier) return std::nullopt;
    std::ostringstream contenu;
    // An empty file copies nothing, which is not a failure here.
    if (fichier.peek() != std::ifstream::traits_type::eof() && !(contenu << fichier.rdbuf())) {
        return std::nullopt;
    }
    return contenu.str();
}
