#pragma once
// Values fixed once at the start of the process.
#include "core/file_ui.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Empty in delivered builds; set at build time for development builds.
extern const std::string_view modeDev;

struct Globales {
    bool demarrage = false;  // started by the logon task ("--demarrage")
    int build = 0;
    std::int64_t heureDebut = 0;
};

extern Globales globales;
extern FileUI fileUI;
// Set by the full close, and never cleared in a run: from then on no watch starts.
extern std::atomic<bool> programmeFerme;

// Reads the command line, the build marker and the clock.
void initGlobales();
// The start-up flag: only an exact first argument counts.
bool estDemarrageAuto(const std::vector<std::string>& arguments);
