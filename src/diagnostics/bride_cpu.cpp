#include "diagnostics/bride_cpu.h"

#include "settings/powercfg.h"
#include "settings/recherche_reglage.h"

namespace {
std::optional<std::uint32_t> valeurProcesseur(const char* parametre) {
    const auto sortie = interrogerAlim({planCourant, "sub_processor", parametre});
    return sortie ? valeurSecteur(*sortie) : std::nullopt;
}
}  // namespace

bool planBrideCPU() {
    if (const auto v = valeurProcesseur("PROCTHROTTLEMAX"); v && *v < 100) return true;
    if (const auto v = valeurProcesseur("PERFBOOSTMODE"); v && *v == 0) return true;
    if (const auto v = valeurProcesseur("PROCTHROTTLEMAX1"); v && *v <= 99) return true;
    const auto boost = reglageParId("boost-processeur");
    return boost && !boost->EstActif();
}
