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
                  toast(texteBilan(app, bilan), echec);
              };
          });
}
}  // namespace

void chargerApps() {
    if (applications.chargementLance) return;
    applications.chargementLance = true;
    enArrierePlan(
        []() -> etapeResultat {
            auto apps = listerApps();
            return [apps = std::move(apps)]() mutable {
                applications.apps = std::move(apps);
                redessiner();
            };
        },
        // However the listing ended: one that threw leaves the list as it was, not loading.
        [] {
            applications.chargementLance = false;
            applications.charge = true;
        });
}

namespace {
// The folders that did not go to the bin, which the confirmation promised.
std::string horsCorbeille(const bilanDesinstallation& bilan) {
    std::string texte;
    if (bilan.restesDefinitifs > 0) {
        texte += formater(tr(" %d hors de la corbeille : supprimés définitivement."),
                          {bilan.restesDefinitifs});
    }
    if (bilan.restesGardes > 0) {
        texte += formater(tr(" %d trop gros pour la corbeille : gardés, comme tu l'as choisi."),
                          {bilan.restesGardes});
    }
    return texte;
}

std::string issueDesinstallation(const appInstallee& app, const bilanDesinstallation& bilan) {
    // An uninstaller abandoned at the time limit is named as such, not as a refusal.
    if (bilan.encoreInstallee && bilan.tropLong) {
        return app.Nom + " : " + tr(bilan.erreur->texte) + ".";
    }
    if (bilan.encoreInstallee) {
        return app.Nom + tr(" n'a pas été désinstallé (désinstallation annulée ou refusée).");
    }
    if (!app.Store.empty() && bilan.erreur) {
        return tr("Impossible de désinstaller ") + app.Nom + ".";
    }
    if (bilan.restesSupprimes == 0) return app.Nom + tr(" désinstallé.");
    return formater(tr("%s désinstallé, %d restes supprimés."), {app.Nom, bilan.restesSupprimes});
}
}  // namespace

std::string texteBilan(const appInstallee& app, const bilanDesinstallation& bilan) {
    return issueDesinstallation(app, bilan) + horsCorbeille(bilan);
}

void desinstallerApp(const appInstallee& app) {
    ouvrirModale(false, tr("Désinstaller ") + app.Nom + " ?",
                 "L'appli est désinstallée, puis ses restes (dossiers, raccourcis, clés de "
                 "registre à son nom) sont mis à la corbeille. Les clés de registre sont d'abord "
                 "sauvegardées dans un fichier .reg. Windows te demande avant de supprimer "
                 "définitivement un dossier trop gros pour la corbeille.",
                 glypheCorbeille, rouge,
                 {{"Annuler", false, false, nullptr, true},
                  {"Désinstaller", true, true, [app] { lancerDesinstallation(app); }}});
}
