#pragma once
// Live usage figures sampled by the one-second tick, with their one-minute history.
#include "plateforme/systeme.h"

#include <cstdint>
#include <optional>
#include <vector>

struct Mesures {
    double cpu = 0;
    std::uint32_t chargeMemoire = 0;
    std::uint64_t memoireTotale = 0;
    std::uint64_t memoireDisponible = 0;
    std::uint64_t disqueLibre = 0;
    std::uint64_t disqueTotal = 0;
    // None while the card's load is unknown: no NVIDIA card, a driver reset, a reading late.
    std::optional<double> gpu;
    // Read only while the optimisations page shows it.
    std::int64_t memoireVeille = 0;
    std::vector<float> histCPU;
    std::vector<float> histRAM;
    std::vector<float> histGPU;
};

// Written and read on the interface thread only.
extern Mesures mesures;

// Percent of processor time used since the previous call.
double utilisationCPU();
EspaceDisque disque();
std::vector<float> ajouterHist(std::vector<float> historique, float valeur);
// Appends processor use, memory load and, when known, the card's load.
void majHistorique();
