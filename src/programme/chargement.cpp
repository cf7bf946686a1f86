#include "programme/chargement.h"

#include "interface/tache.h"
#include "programme/demarrage.h"
#include "settings/reglages.h"

void chargerTout() {
    enArrierePlan([]() -> etapeResultat {
        auto infos = lireInfos();
        auto demarrage = listerDemarrage();
        return [infos = std::move(infos), demarrage = std::move(demarrage)]() mutable {
            infosAffichees = std::move(infos);
            programmesDemarrage = std::move(demarrage);
            infosChargees = true;
        };
    });
}
