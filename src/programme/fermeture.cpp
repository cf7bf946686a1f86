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
#include <future>
#include <memory>
#include <thread>

namespace {
void etapesFermeture() {
    // A check still lowering would undo the restore: the watch stops first.
    arreterParties();
    rendreVentilo();
    static_cast<void>(annulerOC());
    retablirFrequenceEnEssai();
    fermerSession();
}
}  // namespace

bool fermetureComplete(std::chrono::milliseconds delai) {
    if (!modeDev.empty() || programmeFerme.exchange(true)) return true;
    // Nobody drains the queue any more: a watch waiting there for room would hold the steps.
    fileUI.fermer();
    // Shared with the worker, which may outlive the wait.
    auto fait = std::make_shared<std::promise<void>>();
    auto signal = fait->get_future();
    std::thread([fait] {
        etapesFermeture();
        fait->set_value();
    }).detach();
    return signal.wait_for(delai) == std::future_status::ready;
}

void secoursPlantage() { ventiloAutoUrgence(); }

namespace {
std::terminate_handler precedent = nullptr;

[[noreturn]] void surPlantage() {
    secoursPlantage();
    if (precedent) precedent();
    std::abort();
}
}  // namespace

void armerSecoursPlantage() {
    const auto avant = std::set_terminate(surPlantage);
    if (avant != surPlantage) precedent = avant;
}
