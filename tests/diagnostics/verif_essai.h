#pragma once
// A finding as the page tests need one: a button gets an action that does nothing.
#include "diagnostics/verif.h"

#include <string>

inline Verif verifEssai(std::string categorie, std::string titre, std::string detail, int etat,
                        std::string bouton = {}) {
    Verif v;
    v.Categorie = std::move(categorie);
    v.Titre = std::move(titre);
    v.Detail = std::move(detail);
    v.Etat = etat;
    v.Bouton = std::move(bouton);
    if (!v.Bouton.empty()) v.Action = [] {};
    return v;
}
