#include "core/executable.h"

#include "plateforme/plateforme.h"

std::string executableResolu() {
    const std::string chemin = plateforme().systeme->cheminExecutable();
    if (chemin.empty()) return chemin;
    auto final_ = plateforme().fichiers->cheminFinal(chemin);
    return final_ ? *final_ : chemin;
}
