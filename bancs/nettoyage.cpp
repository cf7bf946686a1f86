// The cleanup's walk over a tree of small files (VELLUMTIDE_ARBRE_NETTOYAGE): measured in
// files per second, to set against `find` on the same tree (scripts/bancs.sh prints both),
// then cleaned. Prints figures; asserts nothing. The tree is gone afterwards.
#include "pc_du_banc.h"
#include "plateforme/plateforme.h"
#include "tools/parcours_nettoyage.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
double secondesDepuis(std::chrono::steady_clock::time_point debut) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}
}  // namespace

int main() {
    const char* racine = std::getenv("VELLUMTIDE_ARBRE_NETTOYAGE");
    if (!racine || !*racine) {
        std::fprintf(stderr, "VELLUMTIDE_ARBRE_NETTOYAGE : le dossier à mesurer puis nettoyer\n");
        return 1;
    }
    installerPlateforme(plateformeDuBanc());
    const regleAge toutFichier{plateforme().systeme->heureUnix(), true};
    auto debut = std::chrono::steady_clock::now();
    const auto mesure = parcourirDossier(racine, toutFichier, false);
    const double dureeMesure = secondesDepuis(debut);
    std::printf(
        "[ chiffres ] mesure du nettoyage : %d fichiers, %lld octets en %.2f s, %.0f fichiers/s\n",
        mesure.nb, static_cast<long long>(mesure.taille), dureeMesure, mesure.nb / dureeMesure);
    debut = std::chrono::steady_clock::now();
    const auto nettoye = parcourirDossier(racine, toutFichier, true);
    const double dureeNettoyage = secondesDepuis(debut);
    std::printf("[ chiffres ] nettoyage : %d fichiers supprimés en %.2f s, %.0f fichiers/s\n",
                nettoye.nb, dureeNettoyage, nettoye.nb / dureeNettoyage);
    installerPlateforme({});
    return 0;
}
