#pragma once
// The time of one full frame through GDI+, as the Windows benchmarks of pages measure it.
#include "plateforme/windows/tampons.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <vector>

// The median of `images` compositions of the whole frame, flushed to the device, in ms.
inline double medianeImageMs(TamponsPeinture& tampons, int images) {
    std::vector<double> ms;
    for (int i = 0; i < images; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        tampons.composer();
        GdiFlush();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}
