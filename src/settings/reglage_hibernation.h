#pragma once
// Switches hibernation off.
#include "settings/reglage.h"

class reglageHibernation : public Reglage {
  public:
    explicit reglageHibernation(InfoReglage info) : info_(std::move(info)) {}

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;
    InfoReglage Info() override { return info_; }

  private:
    InfoReglage info_;
};
