#pragma once
// The startup programs as the user handles them: the list shown, read again on request, and
// one entry switched. Interface thread.
#include "tools/demarrage.h"

#include <vector>

extern std::vector<ProgrammeDemarrage> programmesDemarrage;

void actualiserDemarrage();
// Past the end of the list, nothing happens.
void basculerDemarrage(int index);
