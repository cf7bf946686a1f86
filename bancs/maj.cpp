// One poll of the update service on the simulated PC: the "/version" call, the reply's
// decoding and checks, the signature verified when the reply names a later build. Its
// processor time, and what one poll a minute adds to the program's idle cost. Host only: the
// process clock counts every thread there. Prints figures; asserts nothing.
#include "programme/maj.h"
#include "core/globales.h"
#include "core/marqueur.h"
#include "lifecycle/reponses_essai.h"
#include "pc_simule.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {
double msProcesseurMaj() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void mesurerSondage(PCSimule& pc, const char* quoi, const std::string& corps) {
    pc.http().definirReponse("127.0.0.1/version", ReponseHttp{200, corps, true});
    constexpr int tours = 200;
    const double debut = msProcesseurMaj();
    int offertes = 0;
    for (int i = 0; i < tours; ++i) offertes += demanderMaj() ? 1 : 0;
    const double parSondage = (msProcesseurMaj() - debut) / tours;
    std::printf(
        "[ chiffres ] maj, un sondage (%s) : %.3f ms de processeur, %d/%d offertes ; un par "
        "minute : %.5f %% d'un cœur\n",
        quoi, parSondage, offertes, tours, parSondage / 600.0);
}
}  // namespace

int main() {
    const auto dossier = std::filesystem::temp_directory_path() /
                         ("vellumtide-banc-maj-" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    {
        PCSimule pc(dossier.generic_string());
        installerPlateforme(pc.plateforme());
        globales.build = lireMarqueur(marqueurBuild);
        pc.systeme().definirVariable("VELLUMTIDE_MAJ", "http://127.0.0.1:8765");
        mesurerSondage(pc, "build publié = build courant", versionSigneeMaj("egale").dump());
        mesurerSondage(pc, "build suivant, signature vérifiée", versionSigneeMaj("bonne").dump());
        mesurerSondage(pc, "réponse illisible", "<html>" + std::string(3000, 'x') + "</html>");
        installerPlateforme({});
    }
    std::filesystem::remove_all(dossier);
    return 0;
}
