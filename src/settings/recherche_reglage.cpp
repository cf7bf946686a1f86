#include "settings/recherche_reglage.h"

#include "settings/reglage_powercfg.h"
#include "settings/reglages.h"

int indexReglage(const std::string& id) {
    const auto& liste = reglages();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i]->Info().ID == id) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<Reglage> reglageParId(const std::string& id) {
    const int i = indexReglage(id);
    return i < 0 ? nullptr : reglages()[static_cast<std::size_t>(i)];
}

std::shared_ptr<Reglage> reglageBoostSecondaire() {
    InfoReglage info;
    info.ID = "boost-cpu-max1";
    info.Nom = "Boost du processeur";
    info.Categorie = "perf";
    return std::make_shared<reglagePowercfg>(info, "sub_processor", "PROCTHROTTLEMAX1", 100);
}
