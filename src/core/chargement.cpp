#include "core/chargement.h"

#include "interface/tache.h"
#include "settings/reglages.h"

#include <thread>

void chargerTout() {
    std::thread([] {
        auto infos = lireInfos();
        surUI([infos = std::move(infos)]() mutable {
            infosAffichees = std::move(infos);
            infosChargees = true;
        });
    }).detach();
}
