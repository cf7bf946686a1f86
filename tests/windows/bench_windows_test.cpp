// The performance test on the real system: real sleeps and real work, and the process left
// as it was found, its priority class and the timer's resolution untouched.
#include "diagnostics/bench.h"
#include "plateforme/plateforme.h"
#include "plateforme/windows/plateforme_windows.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {
using RequeteResolution = LONG(WINAPI*)(PULONG, PULONG, PULONG);

// The timer's current resolution in 100 ns units, none when ntdll does not answer.
std::optional<ULONG> resolutionTimer() {
    auto* requete = reinterpret_cast<RequeteResolution>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryTimerResolution")));
    ULONG mini = 0;
    ULONG maxi = 0;
    ULONG actuelle = 0;
    if (!requete || requete(&mini, &maxi, &actuelle) != 0) return std::nullopt;
    return actuelle;
}
}  // namespace

TEST(BenchWindows, MesuresReellesEtProcessusInchange) {
    installerPlateforme(plateformeWindows());
    const DWORD priorite = GetPriorityClass(GetCurrentProcess());
    const auto resolution = resolutionTimer();
    const ResultatBench r = lancerBench();
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), priorite);
    EXPECT_EQ(resolutionTimer(), resolution);
    installerPlateforme({});

    EXPECT_GE(r.LatMoy, 0.9) << "a sleep of 1 ms lasts at least about that";
    EXPECT_GE(r.Lat99, r.LatMoy * 0.5);
    EXPECT_GT(r.Mono, 0);
    EXPECT_GT(r.Multi, 0);
    EXPECT_EQ(r.Date.size(), 16U) << r.Date;
}
