#pragma once
// Switches hibernation off.
#include "settings/reglage.h"

class reglageHibernation : public reglageDecrit {
  public:
    explicit reglageHibernation(InfoReglage info) : reglageDecrit(std::move(info)) {}

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;
};
