#include "gpu/nvapi.h"

#include "plateforme/plateforme.h"

std::uintptr_t nvFonction(std::uint32_t identifiant) {
    auto& service = plateforme().nvidia;
    const auto requete = service ? service->pointEntree() : nullptr;
    return requete ? requete(identifiant) : 0;
}

bool nvidiaDispo() { return nvFonction(fnNV::initialiser) != 0 && nvAppel(fnNV::initialiser) == 0; }
