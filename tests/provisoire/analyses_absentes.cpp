// Stands in for the analyses engine, which another branch builds, so that the program and the
// tests link before it arrives: the state is empty and nothing runs.
#include "programme/analyse.h"

#include <algorithm>

etatAnalyses analyses;

void lancerAnalyse(int) {}

int noteRapport(const rapportAnalyse& rapport) {
    int note = 100;
    for (const auto& v : rapport.verifs) note -= v.Etat == 2 ? 12 : v.Etat == 1 ? 4 : 0;
    return std::max(0, note);
}
