// The disk-wide game search over every fixed drive: entries listed per second, to set against
// `find` on the same tree (scripts/bancs.sh prints both). Prints figures; asserts nothing.
#include "core/donnees.h"
#include "games/recherchejeux.h"
#include "pc_du_banc.h"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace {
// Counts what the folder listings hand back, then passes everything on.
class FichiersCompte : public ServiceFichiers {
  public:
    FichiersCompte(std::unique_ptr<ServiceFichiers> cible, std::atomic<long>& entrees)
        : cible_(std::move(cible)), entrees_(entrees) {}
    bool existe(const std::string& c) override { return cible_->existe(c); }
    Resultat<std::string> lire(const std::string& c) override { return cible_->lire(c); }
    Statut ecrireAtomique(const std::string& c, const std::string& t) override {
        return cible_->ecrireAtomique(c, t);
    }
    Statut ecrireNouveau(const std::string& c, const std::string& t) override {
        return cible_->ecrireNouveau(c, t);
    }
    Statut renommer(const std::string& de, const std::string& vers) override {
        return cible_->renommer(de, vers);
    }
    Resultat<std::vector<EntreeDossier>> lister(const std::string& d) override {
        auto r = cible_->lister(d);
        if (r) entrees_ += static_cast<long>(r->size());
        return r;
    }
    std::optional<EntreeDossier> decrire(const std::string& c) override {
        return cible_->decrire(c);
    }
    Statut supprimer(const std::string& c) override { return cible_->supprimer(c); }
    Statut supprimerFichierTrouve(const std::string& c) override {
        return cible_->supprimerFichierTrouve(c);
    }
    Statut supprimerDossierVide(const std::string& c) override {
        return cible_->supprimerDossierVide(c);
    }
    std::string cheminLong(const std::string& c) override { return cible_->cheminLong(c); }
    std::vector<std::string> disquesFixes() override { return cible_->disquesFixes(); }

  private:
    std::unique_ptr<ServiceFichiers> cible_;
    std::atomic<long>& entrees_;
};
}  // namespace

int main() {
    std::atomic<long> entrees{0};
    auto p = plateformeDuBanc();
    p.fichiers = std::make_unique<FichiersCompte>(std::move(p.fichiers), entrees);
    installerPlateforme(std::move(p));
    chargerDonnees();
    const auto debut = std::chrono::steady_clock::now();
    const auto trouves = chercherTousLesJeux();
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    std::printf(
        "[ chiffres ] recherche sur tous les disques : %zu jeux, %ld entrées en %.2f s, "
        "%.0f entrées/s\n",
        trouves.size(), entrees.load(), duree.count(),
        static_cast<double>(entrees.load()) / duree.count());
    installerPlateforme({});
    return 0;
}
