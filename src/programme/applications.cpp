#include "programme/applications.h"

#include "interface/format.h"
#include "interface/langue.h"
#include "interface/modale.h"
#include "interface/palette.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "tools/desinstallation.h"

listeApplications applications;

namespace {
constexpr int glypheCorbeille = 0xE74D;
using palette::rouge;

// The Store's applications as the page listed them: listing them again would start PowerShell
// during every uninstall.
std::vector<appInstallee> appsStoreListees() {
    std::vector<appInstallee> store;
    for (const auto& app : applications.apps) {
        if (!app.Store.empty()) store.push_back(app);
    }
    return store;
}

void lancerDesinstallation(const appInstallee& app) {
    tache(tr("Désinstallation de ") + app.Nom,
          [app, store = appsStoreListees()]() -> etapeResultat {
              const auto bilan = desinstaller(app, store);
              return [app, bilan] {
                  if (!bilan.exportReg.empty()) applications.dernierExport = bilan.exportReg;
                  applications.chargementLance = false;
                  chargerApps();
                  const bool echec = bilan.encoreInstallee || (!app.Store.empty() && bilan.erreur);
                  toast(texteBilan(app, bilan.encoreInstallee, bilan.erreur, bilan.tropLong,
                                   bilan.restesSupprimes),
                        echec);
              };
          });
}
}  // namespace

void chargerApps() {
    if (applications.chargementLance) return;
    applications.chargementLance = true;
    enArrierePlan([]() -> etapeResultat {
        auto apps = listerApps();
        return [apps = std::move(apps)]() mutable {
            applications.apps = std::move(apps);
            applications.charge = true;
            redessiner();
        };
    });
}

std::string texteBilan(const appInstallee& app, bool encoreInstallee, const Statut& erreur,
                       bool tropLong, int restes) {
    // An uninstaller abandoned at the time limit is named as such, not as a refusal.
    if (encoreInstallee && tropLong) return app.Nom + " : " + tr(erreur->texte) + ".";
    if (encoreInstallee) {
        return app.Nom + tr(" n'a pas été désinstallé (désinstallation annulée ou refusée).");
    }
    if (!app.Store.empty() && erreur) return tr("Impossible de désinstaller ") + app.Nom + ".";
    if (restes == 0) return app.Nom + tr(" désinstallé.");
    return formater(tr("%s désinstallé, %d restes supprimés."), {app.Nom, restes});
}

void desinstallerApp(const appInstallee& app) {
    ouvrirModale(false, tr("Désinstaller ") + app.Nom + " ?",
                 "L'appli est désinstallée, puis ses restes (dossiers, raccourcis, clés de "
                 "registre à son nom) sont mis à la corbeille. Les clés de registre sont d'abord "
                 "sauvegardées dans un fichier .reg.",
                 glypheCorbeille, rouge,
                 {{"Annuler", false, false, nullptr},
                  {"Désinstaller", true, true, [app] { lancerDesinstallation(app); }}});
}
