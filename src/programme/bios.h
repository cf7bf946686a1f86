#pragma once
// The firmware checks the BIOS assistant shows, read once per run, and the restart into the
// firmware setup. Interface thread.
#include "diagnostics/bios.h"

struct resultatsBIOS {
    etatBIOS xmp;
    etatBIOS reBAR;
    etatBIOS demarrage;
    bool uefi = false;
    bool lance = false;
    bool lus = false;
};

extern resultatsBIOS biosLu;

// Starts the reading on a worker at the first call; later calls do nothing, even after a
// failure.
void lireBIOS();
// Asks, then restarts straight into the firmware setup.
void redemarrerBIOS();
