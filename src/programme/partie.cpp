#include "programme/partie.h"

#include "core/donnees.h"
#include "games/partie.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"

void demarrerModePartie() {
    surChangementPartie([] { surUI(redessiner); });
    surveillerParties();
}

void basculerModePartie() {
    const bool etaitActif = modePartieActif();
    const auto erreur = memoriserModePartie(!etaitActif);
    if (etaitActif) {
        enArrierePlan([]() -> etapeResultat {
            restaurerPriorites();
            return {};
        });
    }
    if (erreur) {
        toast(formater(tr("Ce choix vaut pour cette fois, mais n'a pas pu être enregistré : %s."),
                       {tr(erreur->texte)}),
              true);
    } else if (etaitActif) {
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
