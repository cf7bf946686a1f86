#pragma once
// Switches the active power plan to another one, "high performance" unless told otherwise,
// the plan it leaves recorded first.
#include "core/donnees.h"
#include "settings/powercfg.h"
#include "settings/reglage.h"

#include <memory>

struct sauvegardePlan {
    std::string Origine;
    std::string Applique;
};

void to_json(json& j, const sauvegardePlan& s);
void from_json(const json& j, sauvegardePlan& s);

class reglagePlan : public reglageDecrit {
  public:
    explicit reglagePlan(InfoReglage info, std::string cible = guidPerformancesElevees)
        : reglageDecrit(std::move(info)), cible_(std::move(cible)) {}

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;

  private:
    Statut activerNouvelleCopie(sauvegardePlan s) const;

    std::string cible_;
};

// The balanced plan ("Utilisation normale") put back by a quick check's fix. No part of the
// catalogue, it keeps its backup all the same: undo-all makes the plan it left active again.
inline constexpr const char* idPlanNormal = "plan-normal";
std::shared_ptr<Reglage> reglagePlanNormal();
