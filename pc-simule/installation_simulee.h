#pragma once
// What installing needs of the simulated PC: files' identities from the real file system
// under the test folder, folder access and shortcuts kept here, and every start recorded.
#include "fichiers_posix.h"
#include "plateforme/installation.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct DemarrageSimule {
    std::string programme;
    std::vector<std::string> arguments;  // detached starts
    std::string ligneDeCommande;         // hidden starts
    std::string dossierTravail;
    VariablesEnvironnement variables;
    bool cache = false;
};

class InstallationSimulee : public ServiceInstallation {
  public:
    explicit InstallationSimulee(FichiersPosix& fichiers) : fichiers_(fichiers) {}

    // As the system does: none for a missing file or a path holding a NUL.
    std::optional<IdentiteFichier> identite(const std::string& chemin) override;
    // The short name given by `definirCourt`, else the path.
    std::string cheminCourt(const std::string& chemin) override;
    // Refused for a missing folder.
    Statut protegerDossier(const std::string& dossier) override;
    bool dossierProtege(const std::string& dossier) override;
    // Refused when the link's folder is missing, as IPersistFile::Save is; the link is a
    // real file holding its fields.
    Statut creerRaccourci(const std::string& lien, const Raccourci& raccourci) override;
    Resultat<Raccourci> lireRaccourci(const std::string& lien) override;
    // Refused for a program that is not there, or a relative path.
    Statut demarrerDetache(const std::string& programme, const std::vector<std::string>& arguments,
                           const std::string& dossierTravail) override;
    Statut demarrerCache(const std::string& programme, const std::string& ligneDeCommande,
                         const VariablesEnvironnement& variables) override;

    // Another program gave the user's programs leave to write into the folder.
    void ouvrirAuxUtilisateurs(const std::string& dossier);
    void definirCourt(const std::string& long_, const std::string& court);
    // Starts fail from now on, as when the system refuses them.
    void refuserDemarrages(bool oui);
    std::vector<DemarrageSimule> demarrages() const;

  private:
    FichiersPosix& fichiers_;
    mutable std::mutex verrou_;
    std::set<std::string> proteges_;
    std::map<std::string, std::string> courts_;
    std::vector<DemarrageSimule> demarrages_;
    bool refus_ = false;

    std::string cle(const std::string& chemin) const;
    Statut demarrer(DemarrageSimule demarrage, const std::vector<std::string>& textes);
};
