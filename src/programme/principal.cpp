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
#include "lifecycle/installation.h"
#include "plateforme/plateforme.h"
#include "programme/avec_windows.h"
#include "programme/chargement.h"
#include "programme/desinstaller.h"
#include "programme/discord.h"
#include "programme/fermeture.h"
#include "programme/filtre.h"
#include "programme/instance.h"
#include "programme/maj.h"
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

struct lacherInstanceEnSortant {
    lacherInstanceEnSortant() = default;
    lacherInstanceEnSortant(const lacherInstanceEnSortant&) = delete;
    lacherInstanceEnSortant& operator=(const lacherInstanceEnSortant&) = delete;
    ~lacherInstanceEnSortant() { libererInstance(); }
};

// False when the process must stop: the elevated copy takes over, or elevation failed.
bool verifierElevation(bool dev) {
    if (dev || plateforme().systeme->estAdministrateur()) return true;
    // Settings › Apps starts the uninstall unelevated: it must reach the elevated copy.
    const auto arguments = plateforme().systeme->arguments();
    if (!relancerEnAdmin(estDesinstallation(arguments) ? arguments.front() : std::string())) {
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
    if (installerSiBesoin()) return 0;
    // Two copies writing the same data file would lose backups.
    const bool seule = prendreInstance(attenteAutreCopieMs);
    // Let go on every way out, or a later run in this process would find it taken.
    const lacherInstanceEnSortant garde;
    if (!seule) {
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
    // An uninstall removes the task and the program's files: nothing may bring them back.
    const bool desinstallation = estDesinstallation(plateforme().systeme->arguments());
    if (!desinstallation) {
        surveillerMaj();
        initDemarrage();
    }
    initFiltre();
    const bool finPropre = !modeDev.empty() || ouvrirSession();
    initOC(finPropre);
    reprendreVentilo(finPropre);
    if (modeDev.empty()) demarrerModePartie();
    if (desinstallation) {
        proposerDesinstallation();
    } else {
        lancerDiscord();
    }
    boucleMessages();
    fermetureComplete();
    finirDesinstallation();
    return 0;
}

void terminer(int code) {
    const auto verrou = verrouillerDonnees();
    std::_Exit(code);
}
