// A driver reset: the card hands out new GPU handles, and the ones given before go stale.
#include "pilote_nvidia_interne.h"

std::uintptr_t baseGPUNV(const json& carte) {
    return premierGPUNV + carte.value("reinitialisations", std::uintptr_t{0}) * gpusMaxNV;
}

void reinitialiserPiloteNV(json& carte) {
    carte["reinitialisations"] = carte.value("reinitialisations", std::uintptr_t{0}) + 1;
}
