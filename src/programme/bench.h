#pragma once
// The performance test's actions. Interface thread.
#include "core/donnees.h"

#include <string>

// Runs the test behind the busy overlay, stores the result and toasts the gain over the
// reference; refused while an analysis runs, whose load would skew the figures.
void testerPerformance();
// Makes the last result the reference.
void prendreReference();
// The toast after a test: the reference just taken, or the gains over it.
std::string annonceBench(const ResultatsBench& resultats);
