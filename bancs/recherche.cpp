// The disk-wide game search over every fixed drive: entries listed per second, to set against
// `find` on the same tree (scripts/bancs.sh prints both). Prints figures; asserts nothing.
#include "core/donnees.h"
#include "fichiers_relais.h"
#include "games/recherchejeux.h"
#include "pc_du_banc.h"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace {
// Counts what the folder listings hand back.
class FichiersCompte : public FichiersRelais {
  public:
    FichiersCompte(std::unique_ptr<ServiceFichiers> cible, std::atomic<long>& entrees)
        : FichiersRelais(*cible), cible_(std::move(cible)), entrees_(entrees) {}
    Resultat<std::vector<EntreeDossier>> lister(const std::string& d) override {
        auto r = FichiersRelais::lister(d);
        if (r) entrees_ += static_cast<long>(r->size());
        return r;
    }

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
