// detecterJeux on the benchmark's PC (the demo PC's games), then in its worst case: Steam
// manifests whose folders each hold more entries than exePrincipal walks (host only: it makes
// the tree; under Wine scripts/bancs.sh plants it and names the run in the first argument).
// Prints figures; asserts nothing.
#include "core/donnees.h"
#include "games/jeux.h"
#include "pc_du_banc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
double mesurerMs(std::size_t& jeux) {
    const auto debut = std::chrono::steady_clock::now();
    jeux = detecterJeux().size();
    const std::chrono::duration<double, std::milli> duree =
        std::chrono::steady_clock::now() - debut;
    return duree.count();
}

void afficher(const char* quoi) {
    std::size_t jeux = 0;
    const double premier = mesurerMs(jeux);
    std::vector<double> suivants;
    for (int i = 0; i < 5; ++i) suivants.push_back(mesurerMs(jeux));
    std::sort(suivants.begin(), suivants.end());
    std::printf(
        "[ chiffres ] detecterJeux %s : %zu jeux, premier passage %.1f ms, médiane de 5 "
        "%.1f ms\n",
        quoi, jeux, premier, suivants[2]);
}
}  // namespace

int main(int argc, char** argv) {
    installerPlateforme(plateformeDuBanc());
    chargerDonnees();
    afficher(argc > 1 ? argv[1] : "(PC de démonstration)");
    if (preparerPireCas()) afficher("(pire cas)");
    installerPlateforme({});
    return 0;
}
