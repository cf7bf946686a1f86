#include "programme/fermeture.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "games/partie.h"
#include "gpu/gpuoc.h"
#include "gpu/veille_ventilo.h"
#include "programme/ventilateur.h"
#include "programme/verifications.h"

#include <cstdlib>
#include <exception>

void fermetureComplete() {
    if (!modeDev.empty()) return;
    // A check still lowering would undo the restore: the watch stops first.
    arreterParties();
    rendreVentilo();
    static_cast<void>(annulerOC());
    retablirFrequenceEnEssai();
    fermerSession();
}

namespace {
std::terminate_handler precedent = nullptr;

[[noreturn]] void surPlantage() {
    ventiloAutoUrgence();
    if (precedent) precedent();
    std::abort();
}
}  // namespace

void armerSecoursPlantage() {
    const auto avant = std::set_terminate(surPlantage);
    if (avant != surPlantage) precedent = avant;
}
