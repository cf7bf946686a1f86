#pragma once
// The installed applications as the user handles them: the list, loaded once and after each
// uninstall, the search, and one application uninstalled after confirmation. Interface thread.
#include "plateforme/resultat.h"
#include "tools/applications.h"
#include "tools/desinstallation.h"

#include <string>
#include <vector>

struct listeApplications {
    std::vector<appInstallee> apps;
    bool chargementLance = false;
    bool charge = false;
    bool recherche = false;     // the search field is open
    std::string dernierExport;  // where the last uninstall saved the keys it removed
};
extern listeApplications applications;

// Starts the load unless one is under way; the list stays shown meanwhile.
void chargerApps();
// The confirmation, then the uninstall as a task.
void desinstallerApp(const appInstallee& app);
// The result's one toast.
std::string texteBilan(const appInstallee& app, const bilanDesinstallation& bilan);
