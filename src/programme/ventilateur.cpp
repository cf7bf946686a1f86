#include "programme/ventilateur.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "gpu/veille_ventilo.h"
#include "interface/tache.h"
#include "interface/ui.h"

#include <atomic>

namespace {
// Set by each frame that draws the tab, taken by the next pass: a pass repaints only a tab
// still on screen, and a tab left gets at most one more frame.
std::atomic<bool> ongletAffiche{false};
}  // namespace

void demarrerVentilo() {
    if (!modeDev.empty()) return;
    surPasseVentilo([] {
        if (ongletAffiche.exchange(false)) surUI(redessiner);
    });
    surveillerVentilo();
}

void reprendreVentilo(bool finPropre) {
    if (!modeDev.empty()) return;
    if (!modeVentilo().empty()) {
        demarrerVentilo();
    } else if (!finPropre) {
        enArrierePlan([]() -> etapeResultat {
            rendreVentilosTrouvesManuels();
            return {};
        });
    }
}

void ongletVentiloDessine() { ongletAffiche = true; }

void choisirModeVentilo(const std::string& mode) {
    memoriserVentilo(mode, vitesseVentilo());
    redessiner();
}

void choisirVitesseFixe(int pourcent) {
    choisirVitesseVentilo(pourcent);
    redessiner();
}

void garderVitesseFixe(int) {
    // The speed at the time of the write: of two releases close together, the last one counts
    // whatever order their workers run in.
    enArrierePlan([]() -> etapeResultat {
        memoriserVitesseVentilo(vitesseVentilo());
        return nullptr;
    });
}

void rendreVentilo() {
    arreterVentilo();
    ventiloAuto();
}
