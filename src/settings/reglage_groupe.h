#pragma once
// A setting made of other settings, each keeping its own backup.
#include "settings/reglage.h"

#include <memory>
#include <vector>

class reglageGroupe : public reglageDecrit {
  public:
    reglageGroupe(InfoReglage info, std::vector<std::shared_ptr<Reglage>> parts);

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;

  private:
    std::vector<std::shared_ptr<Reglage>> parts_;
};
