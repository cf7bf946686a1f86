#include "programme/bench.h"

#include "diagnostics/bench.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "programme/analyse.h"

namespace {
// Queued when the work ends, thrown or not, ahead of its result step.
struct finPerformance {
    finPerformance() = default;
    finPerformance(const finPerformance&) = delete;
    finPerformance& operator=(const finPerformance&) = delete;
    ~finPerformance() {
        surUI([] { analyses.performanceEnCours = false; });
    }
};

}  // namespace

void testerPerformance() {
    if (analyses.enCours >= 0 || analyses.performanceEnCours) return;
    analyses.performanceEnCours = true;
    const bool lance =
        tache("Test de performance en cours (10 s, ne touche à rien)", []() -> etapeResultat {
            const finPerformance fin;
            ResultatBench resultat = lancerBench();
            return [resultat = std::move(resultat)] {
                memoriserBench(resultat, false);
                toast(annonceBench(resultatsBench()), false);
            };
        });
    if (!lance) analyses.performanceEnCours = false;
}

std::string annonceBench(const ResultatsBench& resultats) {
    const auto& [reference, dernier] = resultats;
    if (!reference || !dernier || memeTest(*reference, *dernier)) {
        return tr(
            "Référence enregistrée. Optimise, redémarre, puis refais le test pour voir le "
            "gain.");
    }
    const double processeur = gainBench(reference->Multi, dernier->Multi, false);
    const double latence = gainBench(reference->LatMoy, dernier->LatMoy, true);
    return formater(tr("Test terminé : processeur %+.0f %%, latence %+.0f %%."),
                    {processeur, latence});
}

void prendreReference() {
    const auto dernier = resultatsBench().dernier;
    if (!dernier) return;
    memoriserBench(*dernier, true);
    toast(tr("Le dernier test sert maintenant de référence."), false);
}
