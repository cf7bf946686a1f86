#pragma once
// The frame-rate limiter an earlier build set in the driver: only ever put back, never set.
#include "plateforme/resultat.h"

#include <cstdint>

inline constexpr std::uint32_t reglageLimiteFPS = 0x10835002;

// Undoes the limiter from its "fps-limite" backup.
Statut annulerLimiteFPS();
// Start-up: when that backup exists, the undo runs on a worker nobody waits for.
void nettoyerLimiteFPS();
