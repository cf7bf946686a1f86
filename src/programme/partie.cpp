#include "programme/partie.h"

#include "core/donnees.h"
#include "games/partie.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"

void demarrerModePartie() {
    surChangementPartie([] { surUI(redessiner); });
    surveillerParties();
}

void basculerModePartie() {
    const bool etaitActif = modePartieActif();
    memoriserModePartie(!etaitActif);
    if (etaitActif) {
        enArrierePlan([]() -> etapeResultat {
            restaurerPriorites();
            return {};
        });
        toast("Mode partie désactivé.", false);
    } else {
        toast("Mode partie activé : il se déclenche tout seul quand un jeu se lance.", false);
    }
    redessiner();
}

void activerModePartie() {
    if (modePartieActif()) {
        toast("Le mode partie est déjà activé.", false);
        return;
    }
    basculerModePartie();
}
