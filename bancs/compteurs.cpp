#include "compteurs.h"

namespace {
class RegistreCompte : public ServiceRegistre {
  public:
    RegistreCompte(std::unique_ptr<ServiceRegistre> cible, Compteurs& c)
        : cible_(std::move(cible)), c_(c) {}
    Resultat<LectureRegistre> lire(Racine r, const std::string& chemin,
                                   const std::string& nom) override {
        ++c_.lectures;
        return cible_->lire(r, chemin, nom);
    }
    Statut ecrire(Racine r, const std::string& chemin, const std::string& nom, std::uint32_t type,
                  const Octets& donnees) override {
        ++c_.ecritures;
        return cible_->ecrire(r, chemin, nom, type, donnees);
    }
    Statut supprimer(Racine r, const std::string& chemin, const std::string& nom) override {
        ++c_.ecritures;
        return cible_->supprimer(r, chemin, nom);
    }
    std::vector<std::string> sousCles(Racine r, const std::string& chemin) override {
        ++c_.enumerations;
        return cible_->sousCles(r, chemin);
    }
    std::vector<std::string> nomsValeurs(Racine r, const std::string& chemin) override {
        ++c_.enumerations;
        return cible_->nomsValeurs(r, chemin);
    }
    bool cleExiste(Racine r, const std::string& chemin) override {
        ++c_.lectures;
        return cible_->cleExiste(r, chemin);
    }
    Statut supprimerCleVide(Racine r, const std::string& chemin) override {
        ++c_.ecritures;
        return cible_->supprimerCleVide(r, chemin);
    }

  private:
    std::unique_ptr<ServiceRegistre> cible_;
    Compteurs& c_;
};

class ProcessusCompte : public ServiceProcessus {
  public:
    ProcessusCompte(std::unique_ptr<ServiceProcessus> cible, Compteurs& c)
        : cible_(std::move(cible)), c_(c) {}
    SortieOutil lancer(const std::string& programme,
                       const std::vector<std::string>& arguments) override {
        ++c_.processus;
        return cible_->lancer(programme, arguments);
    }
    SortieOutil lancerDansLeDelai(const std::string& programme,
                                  const std::vector<std::string>& arguments,
                                  std::chrono::milliseconds delai) override {
        ++c_.processus;
        return cible_->lancerDansLeDelai(programme, arguments, delai);
    }
    SortieOutil lancerAvecVariables(const std::string& programme,
                                    const std::vector<std::string>& arguments,
                                    const VariablesEnvironnement& variables) override {
        ++c_.processus;
        return cible_->lancerAvecVariables(programme, arguments, variables);
    }
    Resultat<std::unique_ptr<ProcessusDemarre>> demarrerBrut(
        const std::string& programme, const std::string& ligneDeCommande) override {
        ++c_.processus;
        return cible_->demarrerBrut(programme, ligneDeCommande);
    }
    std::vector<std::string> nomsProcessus() override { return cible_->nomsProcessus(); }
    std::vector<ProcessusVu> instantaneProcessus() override {
        return cible_->instantaneProcessus();
    }
    std::unique_ptr<ProcessusOuvert> ouvrirProcessus(std::uint32_t pid,
                                                     std::uint64_t creation) override {
        return cible_->ouvrirProcessus(pid, creation);
    }

  private:
    std::unique_ptr<ServiceProcessus> cible_;
    Compteurs& c_;
};
}  // namespace

Plateforme compter(Plateforme source, Compteurs& compteurs) {
    source.registre = std::make_unique<RegistreCompte>(std::move(source.registre), compteurs);
    source.processus = std::make_unique<ProcessusCompte>(std::move(source.processus), compteurs);
    return source;
}
