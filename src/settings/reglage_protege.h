#pragma once
// A setting discouraged on some processors: it says why, is never recommended there, and is
// applied only once the user confirmed it during this run.
#include "settings/processeur.h"
#include "settings/reglage.h"

#include <functional>
#include <memory>
#include <string>

class reglageProtege : public Reglage {
  public:
    // `interdit` gives the reason the setting is discouraged on this PC, empty when it is not.
    reglageProtege(std::shared_ptr<Reglage> reglage, std::function<std::string()> interdit);

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;
    InfoReglage Info() override;

    std::string raison() const { return interdit_(); }

  private:
    std::shared_ptr<Reglage> reglage_;
    std::function<std::string()> interdit_;
};

// Guard tests of the catalogue: X3D or hybrid, and hybrid only.
std::string surCpuSensible(const infosProcesseur& cpu);
std::string hybrideSeulement(const infosProcesseur& cpu);

// The reason of a guarded setting; empty for any other kind.
std::string raisonDeconseille(Reglage& reglage);

// IDs the user chose to apply anyway since the program started.
void confirmerReglage(const std::string& id);
bool reglageConfirme(const std::string& id);
// As at a new start: no choice made yet (each test is one).
void oublierConfirmations();
