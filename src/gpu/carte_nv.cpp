#include "gpu/carte_nv.h"

#include "gpu/nvapi.h"

#include <array>
#include <cstring>

Resultat<std::uintptr_t> premierGPU() {
    if (!nvidiaDispo()) return Erreur{sansNvidia};
    std::array<std::uintptr_t, 64> poignees{};
    std::uint32_t nombre = 0;
    if (nvAppel(fnNV::listerGPU, poignees.data(), &nombre) != 0 || nombre == 0) {
        return Erreur{"aucune carte NVIDIA trouvée"};
    }
    return poignees[0];
}

std::string nomGPU(std::uintptr_t gpu) {
    std::array<char, 64> nom{};
    if (nvAppel(fnNV::nomGPU, gpu, nom.data()) != 0) return {};
    return std::string(nom.data(), strnlen(nom.data(), nom.size()));
}
