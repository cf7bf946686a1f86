// Optimise-all over 100 games, as the games page runs it: the changes made, how many times
// the data file is written and how many bytes those writes carry (every backup rewrites the
// whole file), and the time. The games' settings are undone afterwards. On the PC the bench
// runs on. Prints figures; asserts nothing.
#include "core/donnees.h"
#include "fichiers_relais.h"
#include "games/optims_jeu.h"
#include "pc_du_banc.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int nombreJeux = 100;

// The files service, counting the data file's writes.
class FichiersComptes : public FichiersRelais {
  public:
    explicit FichiersComptes(std::unique_ptr<ServiceFichiers> cible)
        : FichiersRelais(*cible), cible_(std::move(cible)) {}
    Statut ecrireAtomique(const std::string& c, const std::string& contenu) override {
        if (c == cheminDonnees()) {
            ++ecritures;
            octets += contenu.size();
        }
        return FichiersRelais::ecrireAtomique(c, contenu);
    }

    long ecritures = 0;
    std::size_t octets = 0;

  private:
    std::unique_ptr<ServiceFichiers> cible_;
};
}  // namespace

int main() {
    auto p = plateformeDuBanc();
    auto compte = std::make_unique<FichiersComptes>(std::move(p.fichiers));
    auto* fichiers = compte.get();
    p.fichiers = std::move(compte);
    installerPlateforme(std::move(p));
    chargerDonnees();

    std::vector<Jeu> jeux;
    for (int i = 0; i < nombreJeux; ++i) {
        const auto n = std::to_string(i);
        jeux.push_back(
            {"Jeu du banc " + n, "C:\\Jeux du banc\\Jeu" + n + "\\jeu" + n + ".exe", false, 0});
    }
    const auto debut = std::chrono::steady_clock::now();
    const auto bilan = optimiserLesJeux(jeux);
    const std::chrono::duration<double, std::milli> duree =
        std::chrono::steady_clock::now() - debut;
    const auto taille = plateforme().fichiers->lire(cheminDonnees());
    std::printf(
        "[ chiffres ] optimiserTousLesJeux, %d jeux : %d changements, %zu refusés, %ld écritures "
        "du fichier de données, %.1f Mio écrits (fichier final %zu octets), %.0f ms\n",
        nombreJeux, bilan.changements, bilan.refuses.size() + bilan.ouverts.size(),
        fichiers->ecritures, static_cast<double>(fichiers->octets) / (1024.0 * 1024.0),
        taille ? taille->size() : 0, duree.count());
    for (const auto& jeu : jeux) optimiserUnJeu(jeu, false);
    installerPlateforme({});
    return 0;
}
