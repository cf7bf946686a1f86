#pragma once
// The PC the benchmarks run on: the simulated demo PC on the host, the real system (with the
// stand-in tools) under Wine.
#include "plateforme/plateforme.h"

Plateforme plateformeDuBanc();
