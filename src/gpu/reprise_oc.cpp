#include "gpu/reprise_oc.h"

#include "core/donnees.h"
#include "gpu/gpuoc.h"

namespace {
bool nul(const sauvegardeOC& oc) { return oc.Coeur == 0 && oc.Memoire == 0; }

// A backup without a remembered choice: offsets were applied and the choice never recorded
// (the run ended first). The card's current offsets are that choice.
std::optional<sauvegardeOC> choixRetrouve() {
    auto choix = ocChoisi();
    if (choix || !aSauvegarde(cleOC)) return choix;
    const auto carte = lireCarteOC();
    if (carte.erreur) return choix;
    const sauvegardeOC actuel{carte.info.Coeur, carte.info.Memoire};
    if (nul(actuel)) return choix;
    memoriserOC(actuel);
    return actuel;
}
}  // namespace

repriseOC reprendreOC(bool finPropre) {
    if (finPropre && !repriseOCEnAttente()) {
        const auto choix = choixRetrouve();
        if (!choix || nul(*choix)) return repriseOC::aucune;
        return appliquerOC(choix->Coeur, choix->Memoire) ? repriseOC::aucune : repriseOC::appliquee;
    }
    const auto choix = ocChoisi();
    const bool aDemander = aSauvegarde(cleOC) || (choix && !nul(*choix));
    // Recorded before the card is touched: a crash in the restore leaves the question open.
    memoriserRepriseOCEnAttente(aDemander);
    if (!aDemander) return repriseOC::aucune;
    return annulerOC() ? repriseOC::aucune : repriseOC::restauree;
}
