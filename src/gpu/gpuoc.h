#pragma once
// Clock offsets of the first NVIDIA card's highest performance state (P0), in MHz. The card's
// own offsets from before the first change are kept as the "gpu-oc" backup.
#include "core/donnees.h"

#include <cstdint>
#include <string>

// The backup's key in the data file.
inline const std::string cleOC = "gpu-oc";

struct infoOC {
    std::int32_t Coeur = 0;
    std::int32_t Memoire = 0;
    std::int32_t CoeurMin = 0;
    std::int32_t CoeurMax = 0;
    std::int32_t MemMin = 0;
    std::int32_t MemMax = 0;
    std::uint32_t typeCoeur = 0;  // the driver's clock-entry types, echoed back when writing
    std::uint32_t typeMem = 0;
    std::uint32_t version = 0;  // of the record form the driver accepted
    std::uint32_t taille = 0;
    bool coeurOK = false;  // the driver offers a positive maximum for that clock
    bool memoireOK = false;
};

// A card that allows no offset is still described, with its error.
struct lectureOC {
    infoOC info;
    Statut erreur;
};

lectureOC lireOC(std::uintptr_t gpu);
// Offsets are clamped to the card's ranges; a clock the card does not offer is left out.
Statut ecrireOC(std::uintptr_t gpu, std::int32_t coeur, std::int32_t memoire, const infoOC& info);

// Backs up the card's offsets once, then writes these.
Statut appliquerOC(std::int32_t coeur, std::int32_t memoire);
// Puts the backup back and removes it; without a backup nothing is done.
Statut annulerOC();

// The user's choice, on a worker: non-zero offsets are applied; zero ones undo, then force 0
// even when the backup held other offsets. A choice that worked is remembered ("oc_choisi"),
// a zero one forgotten.
Statut reglerOC(std::int32_t coeur, std::int32_t memoire);

// What the overclock card shows, read on a worker.
struct carteOC {
    infoOC info;
    std::string nom;  // empty when unknown
    Statut erreur;
};
carteOC lireCarteOC();
