#include "programme/principal.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "core/win32.h"
#include "diagnostics/systeme.h"
#include "gpu/limiteur.h"
#include "gpu/nvreglages.h"
#include "interface/evenements.h"
#include "interface/langue.h"
#include "plateforme/plantage.h"
#include "plateforme/plateforme.h"
#include "programme/chargement.h"
#include "programme/tic.h"
#include "settings/reglages.h"

namespace {
// How long a newcomer waits for a closing copy before handing over to it.
constexpr int attenteAutreCopieMs = 5000;

std::string dossierDe(const std::string& chemin) {
    const auto fin = chemin.find_last_of("\\/");
    return fin == std::string::npos ? std::string() : chemin.substr(0, fin + 1);
}

// False when the process must stop: the elevated copy takes over, or elevation failed.
bool verifierElevation(bool dev) {
    if (dev || plateforme().systeme->estAdministrateur()) return true;
    if (!relancerEnAdmin()) {
        message(
            "Vellumtide a besoin des droits administrateur pour modifier les réglages de Windows.");
    }
    return false;
}
}  // namespace

int principal() {
    initGlobales();
    const bool dev = !modeDev.empty();
    if (dev) {
        armerJournalPlantage(dossierDe(plateforme().systeme->cheminExecutable()) + "plantage.txt");
    }
    if (!verifierElevation(dev)) return 0;
    // Two copies writing the same data file would lose backups.
    const auto instance = plateforme().systeme->verrouInstance(attenteAutreCopieMs);
    if (!instance) {
        plateforme().shell->montrerAutreInstance();
        return 0;
    }
    initDPI();
    if (!initGDIPlus()) {
        message("Impossible d'initialiser l'affichage (GDI+).");
        return 0;
    }
    chargerDonnees();
    initLangue();
    construireReglages(catalogueEtNVIDIA());
    nettoyerTimerGlobal();
    nettoyerLimiteFPS();
    utilisationCPU();
    chaqueSeconde();
    creerFenetre();
    chargerTout();
    boucleMessages();
    return 0;
}
