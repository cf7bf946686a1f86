#include "programme/chargement.h"

#include "diagnostics/infos_pc.h"
#include "interface/tache.h"
#include "programme/demarrage.h"
#include "settings/reglages.h"

void chargerTout() {
    enArrierePlan([]() -> etapeResultat {
        auto infos = lireInfos();
        auto pc = lireInfosPC();
        auto demarrage = listerDemarrage();
        return [infos = std::move(infos), pc = std::move(pc),
                demarrage = std::move(demarrage)]() mutable {
            infosAffichees = std::move(infos);
            infosPC = std::move(pc);
            programmesDemarrage = std::move(demarrage);
            infosChargees = true;
        };
    });
}
