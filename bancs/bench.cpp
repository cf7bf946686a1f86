// The performance test run 10 times in a row: the spread of each of its four figures (min,
// median, max), which tells how far apart two results must be to mean something. On the host
// the demo PC keeps the machine's own clock and sleep; under Wine it is the real system. Prints
// figures; asserts nothing.
#include "diagnostics/bench.h"
#include "pc_du_banc.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int tours = 10;

struct etendue {
    double mini;
    double mediane;
    double maxi;
};

etendue etendueDe(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t n = valeurs.size();
    const double mediane = n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
    return {valeurs.front(), mediane, valeurs.back()};
}
}  // namespace

int main() {
    installerPlateforme(plateformeDuBanc());
    std::vector<ResultatBench> resultats;
    for (int i = 0; i < tours; ++i) resultats.push_back(lancerBench());
    const struct {
        const char* nom;
        double ResultatBench::*champ;
        const char* unite;
    } metriques[] = {
        {"latence moyenne", &ResultatBench::LatMoy, "ms"},
        {"latence 99 %", &ResultatBench::Lat99, "ms"},
        {"1 cœur", &ResultatBench::Mono, "pts"},
        {"tous les cœurs", &ResultatBench::Multi, "pts"},
    };
    for (const auto& m : metriques) {
        std::vector<double> valeurs;
        for (const auto& r : resultats) valeurs.push_back(r.*m.champ);
        const etendue e = etendueDe(valeurs);
        std::printf(
            "[ chiffres ] test de performance, %d tours, %s : min %.3f, médiane %.3f, "
            "max %.3f %s (écart %.1f %% de la médiane)\n",
            tours, m.nom, e.mini, e.mediane, e.maxi, m.unite,
            e.mediane > 0 ? (e.maxi - e.mini) / e.mediane * 100 : 0.0);
    }
    installerPlateforme({});
    return 0;
}
