#pragma once
// The first physical NVIDIA graphics card, which every card feature works on.
#include "plateforme/resultat.h"

#include <cstdint>
#include <string>

Resultat<std::uintptr_t> premierGPU();
// The card's full name, empty when the driver does not give it.
std::string nomGPU(std::uintptr_t gpu);
