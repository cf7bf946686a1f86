#pragma once
// The PC the benchmarks run on: the simulated demo PC on the host, the real system (with the
// stand-in tools) under Wine.
#include "plateforme/plateforme.h"

Plateforme plateformeDuBanc();
// detecterJeux's worst case added to the PC: Steam manifests whose folders are each larger
// than the walk's entry cap. False where the benchmark cannot make it (under Wine).
bool preparerPireCas();
