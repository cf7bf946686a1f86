#pragma once
// Real files for the simulated PC, inside each test's temporary folder.
#include "plateforme/fichiers.h"

#include <map>
#include <mutex>

class FichiersPosix : public ServiceFichiers {
  public:
    bool existe(const std::string& chemin) override;
    Resultat<std::string> lire(const std::string& chemin) override;
    Statut ecrireAtomique(const std::string& chemin, const std::string& contenu) override;
    Statut ecrireNouveau(const std::string& chemin, const std::string& contenu) override;
    Statut renommer(const std::string& de, const std::string& vers) override;

    // The next `nombre` reads of `chemin` fail, as while another program holds the file
    // open; its replacement still succeeds.
    void refuserLectures(const std::string& chemin, int nombre);

  private:
    std::mutex verrou_;
    std::map<std::string, int> lecturesRefusees_;
};
