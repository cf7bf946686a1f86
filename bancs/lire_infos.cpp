// One full reading of every setting's state, as the background loader does it: what it
// costs in registry reads, child processes and time. Prints figures; asserts nothing.
#include "compteurs.h"
#include "core/donnees.h"
#include "gpu/nvreglages.h"
#include "pc_du_banc.h"
#include "settings/reglages.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
struct Mesure {
    long lectures;
    long enumerations;
    long processus;
    double ms;
};

// What one reading may cost on the demo PC under Wine.
constexpr long cibleProcessus = 2;
constexpr double cibleMs = 400;

Mesure mesurer(Compteurs& c) {
    const long l = c.lectures, e = c.enumerations, p = c.processus;
    const auto debut = std::chrono::steady_clock::now();
    const auto infos = lireInfos();
    const std::chrono::duration<double, std::milli> duree =
        std::chrono::steady_clock::now() - debut;
    if (infos.size() != reglages().size()) std::abort();
    return {c.lectures - l, c.enumerations - e, c.processus - p, duree.count()};
}

void afficher(const char* quoi, const Mesure& m) {
    std::printf(
        "[ chiffres ] lireInfos %s : %ld lectures du registre, %ld énumérations, %ld "
        "processus enfants (cible ≤ %ld), %.1f ms (cible sous Wine ≤ %.0f ms)\n",
        quoi, m.lectures, m.enumerations, m.processus, cibleProcessus, m.ms, cibleMs);
}
}  // namespace

int main() {
    Compteurs compteurs;
    installerPlateforme(compter(plateformeDuBanc(), compteurs));
    chargerDonnees();
    construireReglages(catalogueEtNVIDIA());
    std::printf("[ chiffres ] %zu réglages\n", reglages().size());
    afficher("(premier passage)", mesurer(compteurs));
    std::vector<Mesure> suivants;
    for (int i = 0; i < 5; ++i) suivants.push_back(mesurer(compteurs));
    std::sort(suivants.begin(), suivants.end(),
              [](const Mesure& a, const Mesure& b) { return a.ms < b.ms; });
    afficher("(médiane de 5)", suivants[2]);
    installerPlateforme({});
    return 0;
}
