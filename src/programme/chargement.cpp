#include "programme/chargement.h"

#include "interface/tache.h"
#include "settings/reglages.h"

void chargerTout() {
    enArrierePlan([]() -> etapeResultat {
        auto infos = lireInfos();
        return [infos = std::move(infos)]() mutable {
            infosAffichees = std::move(infos);
            infosChargees = true;
        };
    });
}
