#pragma once
// Crash log of development builds.
#include <string>

// From now on a crash (an uncaught exception or a fault) writes the crash value, a
// newline and the stack of the crashing thread to `chemin`, then the process ends.
void armerJournalPlantage(const std::string& chemin);
// The text such a crash writes.
std::string textePlantage(const std::string& valeur, const std::string& pile);
