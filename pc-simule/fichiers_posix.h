#pragma once
// Real files for the simulated PC, inside each test's temporary folder.
#include "plateforme/fichiers.h"

class FichiersPosix : public ServiceFichiers {
  public:
    bool existe(const std::string& chemin) override;
    Resultat<std::string> lire(const std::string& chemin) override;
    Statut ecrireAtomique(const std::string& chemin, const std::string& contenu) override;
    Statut ecrire(const std::string& chemin, const std::string& contenu) override;
    Statut renommer(const std::string& de, const std::string& vers) override;
};
