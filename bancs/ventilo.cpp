// One pass of the fan watch, the work it does every 2 seconds: in a curve mode (read, then set
// every cooler manual) and in automatic mode (read only). On the demo PC's simulated card on
// the host, through the stand-in driver library under Wine: both figures include that
// driver's own work, which a real driver does in the kernel. std::clock is processor time on
// Linux and elapsed time under Windows. Prints figures; asserts nothing.
#include "core/donnees.h"
#include "gpu/carte_nv.h"
#include "gpu/veille_ventilo.h"
#include "pc_du_banc.h"

#include <cstdio>
#include <ctime>

namespace {
constexpr int passes = 200;

double microsecondesParPasse(std::uintptr_t& gpu, const char* mode) {
    memoriserVentilo(mode, vitesseVentiloInitiale);
    passeVentilo(gpu);
    const auto debut = std::clock();
    for (int i = 0; i < passes; ++i) passeVentilo(gpu);
    return 1e6 * static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC / passes;
}
}  // namespace

int main() {
    installerPlateforme(plateformeDuBanc());
    chargerDonnees();
    auto gpu = premierGPU();
    if (!gpu) {
        std::printf("[ chiffres ] veille des ventilateurs : pas de carte (%s)\n",
                    gpu.erreur().texte.c_str());
        return 0;
    }
    const double courbe = microsecondesParPasse(*gpu, "equilibre");
    const double automatique = microsecondesParPasse(*gpu, "");
    ventiloAuto();
    memoriserVentilo("", 0);
    std::printf(
        "[ chiffres ] veille des ventilateurs : temps processeur d'une passe %.1f µs en mode "
        "courbe (lecture et réglage), %.1f µs en automatique (lecture seule), %d passes chacune\n",
        courbe, automatique, passes);
    installerPlateforme({});
    return 0;
}
