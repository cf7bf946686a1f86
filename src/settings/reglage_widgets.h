#pragma once
// Switches the widgets off through their policy value or, when Windows refuses the policy,
// by removing the system package (put back from the store on undo).
#include "settings/registre.h"
#include "settings/reglage.h"

struct sauvegardeWidgets {
    std::string Mode;  // "registre" or "paquet"
    RegValue Valeur;
    // The highest key of the policy path that writing the value created; empty when it existed.
    std::string CleCreee = {};
};

void to_json(json& j, const sauvegardeWidgets& s);
void from_json(const json& j, sauvegardeWidgets& s);

class reglageWidgets : public reglageDecrit {
  public:
    explicit reglageWidgets(InfoReglage info) : reglageDecrit(std::move(info)) {}

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;

  private:
    void nettoyerAncienneSauvegarde() const;
};
