#pragma once
// One application uninstalled: its own uninstaller, the wait until Windows no longer lists it,
// then its leftovers, folders to the Recycle Bin and registry keys saved to a .reg file first.
#include "plateforme/resultat.h"
#include "plateforme/shell.h"
#include "tools/applications.h"
#include "tools/restes_app.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct delaisDesinstallation {
    std::chrono::milliseconds commande = std::chrono::minutes(15);
    int lectures = 45;  // reads of the display name, one per pause
    std::chrono::milliseconds pause = std::chrono::seconds(2);
    std::chrono::milliseconds avantRestes = std::chrono::milliseconds(1500);
};

struct bilanDesinstallation {
    bool encoreInstallee = false;
    Statut erreur;          // the uninstaller's, or the Store package removal's
    bool tropLong = false;  // the uninstaller was abandoned at the time limit
    int restesSupprimes = 0;
    int restesDefinitifs = 0;  // of those, folders deleted for good: no bin could take them
    int restesGardes = 0;      // folders too large for the bin, kept as the user answered
    std::string exportReg;     // the .reg file of the removed keys; empty when none was written
};

// The key and everything below it; errors are ignored.
void supprimerCleArbre(const std::string& racine, const std::string& chemin);
// A leftover folder to its drive's Recycle Bin, or deleted by the cleanup's walk where the
// drive has none. The links inside are removed first, as links; while one remains the folder
// stays. Where it went; none when it is still there for another reason.
std::optional<sortieCorbeille> retirerDossier(const std::string& dossier);
// Where the keys of `app` are saved before they go: a new file in the data folder.
std::string cheminExportReg(const appInstallee& app);
// Runs on a worker. `appsStore` are the Store's applications as the page listed them: their
// folders are others', never leftovers.
bilanDesinstallation desinstaller(const appInstallee& app,
                                  const std::vector<appInstallee>& appsStore,
                                  const delaisDesinstallation& delais = {});
