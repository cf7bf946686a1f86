#include "gpu/limiteur.h"

#include "core/donnees.h"
#include "gpu/reglage_nv.h"

#include <thread>

namespace {
const std::string cleLimite = "fps-limite";
}

// Some drivers refuse to delete the limiter: 0 switches it off as well.
Statut annulerLimiteFPS() {
    return remettreReglageNV(cleLimite, reglageLimiteFPS, siSuppressionRefusee::ecrireZero);
}

void nettoyerLimiteFPS() {
    if (aSauvegarde(cleLimite)) std::thread([] { annulerLimiteFPS(); }).detach();
}
