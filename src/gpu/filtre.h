#pragma once
// The colour filter: digital vibrance of the NVIDIA displays through the driver and the
// gamma ramp of every Windows display. What the displays had before the program first
// changed them is kept as a backup, and taking the filter off puts exactly that back.
#include "plateforme/ecrans.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct filtreCouleur {
    std::string id;
    std::string nom;
    double vibrance = 0;
    double gamma = 1;
    double contraste = 1;
    double luminosite = 0;
};

inline const filtreCouleur filtreNeutre{"", "Désactivé", 0, 1, 1, 0};

// The NVIDIA displays' handles, in the driver's order; none without the driver.
std::vector<std::uintptr_t> ecransNV();

struct niveauDVC {
    std::uint32_t courant = 0;
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
    bool ok = false;
};
niveauDVC lireDVC(std::uintptr_t ecran);
// True when at least one display took its level.
bool appliquerVibrance(double facteur);

// The device names of the displays attached to the desktop.
std::vector<std::string> ecransWindows();
RampeGamma rampeDuFiltre(const filtreCouleur& filtre);
// True when at least one display took the ramp; a display without one is skipped.
bool appliquerRampe(const filtreCouleur& filtre);

// Vibrance, then ramps, both always run; true when either worked. A filter other than the
// neutral one first keeps what the displays have, unless that is kept already.
bool appliquerFiltre(const filtreCouleur& filtre);
// Puts the displays back as the backup keeps them (the neutral filter where it keeps
// nothing, or when there is none) and removes the backup.
void retirerFiltre();

// The backup's identifier in the data file.
inline constexpr const char* idSauvegardeFiltre = "filtre-couleur";
