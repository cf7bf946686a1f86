#pragma once
// The coolers of an NVIDIA card through the driver: their speeds and levels, the GPU's
// temperature, and every cooler put under manual control at one level or handed back to the
// driver.
#include "plateforme/resultat.h"

#include <cstdint>
#include <string>
#include <vector>

struct etatVentilo {
    bool ok = false;     // the coolers were read
    std::string erreur;  // why they were not
    int nb = 0;
    std::vector<int> rpm;
    std::vector<int> niveau;  // %
    int temperature = 0;      // °C, 0 when unknown
    // The levels every cooler accepts: the highest minimum and the lowest maximum.
    int niveauMin = 0;
    int niveauMax = 100;
};

inline constexpr const char* aucunVentilateur = "aucun ventilateur pilotable trouvé";

etatVentilo lireVentilo(std::uintptr_t gpu);
// Manual: every cooler at `niveau` (kept within 0..100); otherwise back under the driver's
// control.
Statut reglerVentilo(std::uintptr_t gpu, bool manuel, int niveau);
// True when a cooler is under manual control now; false when that cannot be read.
bool ventilateursEnManuel(std::uintptr_t gpu);
