#include "programme/filtre.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "gpu/filtre.h"
#include "interface/tache.h"

void initFiltre() {
    if (!modeDev.empty()) return;
    // A backup without the field is a filter whose recording was cut short.
    if (filtreActuel().empty() && !aSauvegarde(idSauvegardeFiltre)) return;
    enArrierePlan([]() -> etapeResultat {
        retirerFiltre();
        memoriserFiltre("");
        return {};
    });
}
