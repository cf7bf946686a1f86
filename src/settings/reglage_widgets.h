#pragma once
// Switches the widgets off through their policy value or, when Windows refuses the policy,
// by removing the system package (put back from the store on undo).
#include "settings/registre.h"
#include "settings/reglage.h"

// What applying changed, gathered over every application: the first one may have written the
// policy and a later one removed the package, or the other way round.
struct sauvegardeWidgets {
    // The policy value was written; `Valeur` is the value found before it.
    bool Strategie = false;
    RegValue Valeur;
    // The highest key of the policy path that writing the value created; empty when it existed.
    std::string CleCreee = {};
    bool Paquet = false;
};

// Mode "registre" with the policy (and "paquet": true when the package went too), mode
// "paquet" with the package alone.
void to_json(json& j, const sauvegardeWidgets& s);
void from_json(const json& j, sauvegardeWidgets& s);

class reglageWidgets : public reglageDecrit {
  public:
    explicit reglageWidgets(InfoReglage info) : reglageDecrit(std::move(info)) {}

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;

  private:
    // Replaces the record before the change it announces.
    Statut enregistrer(const sauvegardeWidgets& s) const;
};
