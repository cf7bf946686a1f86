#include "programme/principal.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "core/win32.h"
#include "diagnostics/systeme.h"
#include "gpu/limiteur.h"
#include "gpu/nvreglages.h"
#include "interface/evenements.h"
#include "interface/langue.h"
#include "interface/utilisateur.h"
#include "plateforme/plateforme.h"
#include "programme/avec_windows.h"
#include "programme/chargement.h"
#include "programme/fermeture.h"
#include "programme/filtre.h"
#include "programme/nettoyage.h"
#include "programme/partie.h"
#include "programme/rappel.h"
#include "programme/reprise_oc.h"
#include "programme/tic.h"
#include "programme/ventilateur.h"
#include "settings/reglages.h"

#include <cstdlib>

namespace {
// How long a newcomer waits for a closing copy before handing over to it.
constexpr int attenteAutreCopieMs = 5000;

// The message boxes of the first steps speak the remembered language: the data file may
// not be written yet, so it is only read here.
void langueDuFichier() {
    const auto texte = plateforme().fichiers->lire(cheminDonnees());
    choisirLangue(texte ? decoderDonnees(*texte).donnees.Langue : std::string());
}

// False when the process must stop: the elevated copy takes over, or elevation failed.
bool verifierElevation(bool dev) {
    if (dev || plateforme().systeme->estAdministrateur()) return true;
    if (!relancerEnAdmin()) {
        message(
            tr("Vellumtide a besoin des droits administrateur pour modifier les réglages de "
               "Windows."));
    }
    return false;
}
}  // namespace

int principal() {
    initGlobales();
    langueDuFichier();
    if (!verifierElevation(!modeDev.empty())) return 0;
    // Two copies writing the same data file would lose backups.
    const auto instance = plateforme().systeme->verrouInstance(attenteAutreCopieMs);
    if (!instance) {
        plateforme().shell->montrerAutreInstance();
        return 0;
    }
    initDPI();
    if (!initGDIPlus()) {
        message(tr("Impossible d'initialiser l'affichage (GDI+)."));
        return 0;
    }
    chargerDonnees();
    initLangue();
    lireLibelleUtilisateur();
    construireReglages(catalogueEtNVIDIA());
    nettoyerTimerGlobal();
    nettoyerLimiteFPS();
    initNettoyage();
    utilisationCPU();
    chaqueSeconde();
    surSeconde(chaqueSeconde);
    surFinSession([] { fermetureComplete(); });
    armerSecoursPlantage();
    creerFenetre();
    chargerTout();
    rappelFermeture();
    initDemarrage();
    initFiltre();
    const bool finPropre = !modeDev.empty() || ouvrirSession();
    initOC(finPropre);
    reprendreVentilo(finPropre);
    if (modeDev.empty()) demarrerModePartie();
    boucleMessages();
    fermetureComplete();
    return 0;
}

void terminer(int code) {
    const auto verrou = verrouillerDonnees();
    std::_Exit(code);
}
