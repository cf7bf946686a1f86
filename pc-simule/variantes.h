#pragma once
// Variants of the demo PC for the settings that depend on the hardware: other processors, a
// laptop, no Wi-Fi. Each changes only what it names.
#include "pc_simule.h"

#include <cstdint>

// Ryzen 7 7800X3D: one chiplet, so every core shares the 3D cache (the demo's own).
void varianteX3DUnCache(PCSimule& pc);
// Ryzen 9 7950X3D: two chiplets, only one of which carries the 3D cache.
void varianteX3DDeuxCaches(PCSimule& pc);
// Core i7-13700K: performance and efficiency cores.
void varianteIntelHybride(PCSimule& pc);
// `drapeau` is the battery flag: 1 high, 2 low, 4 critical, 8 charging.
void variantePortable(PCSimule& pc, std::uint8_t drapeau = 1);
// Ethernet only.
void varianteSansWifi(PCSimule& pc);
