#pragma once
// Crash log of development builds, and the last act of every build on a hardware fault.
#include <string>

// From now on a crash (an uncaught exception or a fault) writes the crash value, a
// newline and the stack of the crashing thread to `chemin`, then the process ends.
void armerJournalPlantage(const std::string& chemin);
// The text such a crash writes.
std::string textePlantage(const std::string& valeur, const std::string& pile);
// From now on a hardware fault nothing handles (an access violation, an illegal instruction)
// runs `action`, then whatever handler was there before (the crash log), then ends the
// process. Nothing else is written.
void armerSecoursFaute(void (*action)());
