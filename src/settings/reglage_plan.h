#pragma once
// Switches the active power plan to "high performance".
#include "core/donnees.h"
#include "settings/reglage.h"

struct sauvegardePlan {
    std::string Origine;
    std::string Applique;
};

void to_json(json& j, const sauvegardePlan& s);
void from_json(const json& j, sauvegardePlan& s);

class reglagePlan : public reglageDecrit {
  public:
    explicit reglagePlan(InfoReglage info) : reglageDecrit(std::move(info)) {}

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;

  private:
    Statut activerNouvelleCopie(sauvegardePlan s) const;
};
