#pragma once
// What the Windows benchmarks of pages share: their start on the real system and the time
// of one full frame through GDI+.
#include "core/donnees.h"
#include "core/win32.h"
#include "interface/langue.h"
#include "pc_du_banc.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/tampons.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

inline int relacherEcran(HDC contexte) { return ReleaseDC(nullptr, contexte); }
using ContexteEcran = Poignee<HDC, relacherEcran>;

// The real system with GDI+, the data file and the language; false, said, without GDI+.
inline bool demarrerBancPage(const std::string& page) {
    installerPlateforme(plateformeDuBanc());
    if (!initGDIPlus()) {
        std::printf("[ chiffres ] %s : GDI+ indisponible\n", page.c_str());
        return false;
    }
    chargerDonnees();
    initLangue();
    return true;
}

// The median of `images` runs of `composer`, flushed to the device, in ms.
template <typename Composer>
double medianeMs(int images, Composer composer) {
    std::vector<double> ms;
    for (int i = 0; i < images; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        composer();
        GdiFlush();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The median of `images` compositions of the whole frame, in ms.
inline double medianeImageMs(TamponsPeinture& tampons, int images) {
    return medianeMs(images, [&tampons] { tampons.composer(); });
}
