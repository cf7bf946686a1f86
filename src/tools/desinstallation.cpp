#include "tools/desinstallation.h"

#include "core/chemin_windows.h"
#include "core/donnees.h"
#include "core/texte.h"
#include "core/win32.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"
#include "tools/apps_store.h"
#include "tools/commande_desinstallation.h"
#include "tools/export_reg.h"
#include "tools/parcours_nettoyage.h"

#include <limits>

namespace {
void attendre(std::chrono::milliseconds duree) { plateforme().systeme->patienter(duree); }

// Windows stops listing a registry application when its uninstaller removed the display name.
bool encoreListee(const appInstallee& app, const delaisDesinstallation& delais) {
    if (app.Cle.empty()) return false;
    for (int lecture = 1; lecture <= delais.lectures; ++lecture) {
        if (regTexte(app.CleRacine, app.Cle, "DisplayName").empty()) return false;
        if (lecture < delais.lectures) attendre(delais.pause);
    }
    return true;
}

std::vector<appInstallee> autresApps(const appInstallee& app,
                                     const std::vector<appInstallee>& appsStore) {
    std::vector<appInstallee> autres;
    for (auto& e : entreesDesinstallation()) {
        if (!memeApp(e.app, app)) autres.push_back(std::move(e.app));
    }
    for (const auto& store : appsStore) {
        if (!memeApp(store, app)) autres.push_back(store);
    }
    return autres;
}

// Only a key gone afterwards counts: a value or subkey the system kept keeps it there.
int supprimerCles(const std::vector<cleRegistre>& cles) {
    int parties = 0;
    for (const auto& cle : cles) {
        supprimerCleArbre(cle.racine, cle.chemin);
        parties += !cleExiste(cle.racine, cle.chemin);
    }
    return parties;
}
}  // namespace

void supprimerCleArbre(const std::string& racine, const std::string& chemin) {
    for (const auto& sous : regSubKeys(racine, chemin)) {
        supprimerCleArbre(racine, chemin + "\\" + sous);
    }
    for (const auto& nom : regValueNames(racine, chemin)) {
        static_cast<void>(regDelete(racine, chemin, nom));
    }
    static_cast<void>(supprimerCleVide(racine, chemin));
}

std::optional<sortieCorbeille> retirerDossier(const std::string& dossier) {
    auto& fichiers = *plateforme().fichiers;
    for (const auto& lien : liensDansDossier(dossier)) {
        static_cast<void>(fichiers.supprimerLienTrouve(lien));
    }
    // A link the system would not let go of could lead a shell delete out of the folder.
    if (!liensDansDossier(dossier).empty()) return std::nullopt;
    auto& shell = *plateforme().shell;
    if (shell.aUneCorbeille(dossier)) {
        const auto sortie = shell.versCorbeille(dossier);
        return sortie ? std::optional(*sortie) : std::nullopt;
    }
    parcourirDossier(dossier, {std::numeric_limits<std::int64_t>::max(), true}, true);
    static_cast<void>(fichiers.supprimerDossierVide(dossier));
    if (fichiers.decrire(dossier)) return std::nullopt;
    return sortieCorbeille::definitive;
}

std::string cheminExportReg(const appInstallee& app) {
    const auto nom = normaliser(app.Nom);
    return dossierParent(cheminDonnees()) + "\\Vellumtide-registre-" +
           (nom.empty() ? std::string("application") : nom) + "-" +
           std::to_string(plateforme().systeme->heureUnix()) + ".reg";
}

bilanDesinstallation desinstaller(const appInstallee& app,
                                  const std::vector<appInstallee>& appsStore,
                                  const delaisDesinstallation& delais) {
    bilanDesinstallation bilan;
    if (!app.Store.empty()) {
        bilan.erreur = retirerAppStore(app.Store);
        // A package still there keeps its folders: nothing is taken.
        if (bilan.erreur) return bilan;
    } else {
        // A per-user entry is anyone's to write: its command never runs elevated.
        const auto jeton = app.CleRacine == "HKCU" ? Jeton::utilisateur : Jeton::programme;
        bilan.erreur = executerDesinstallation(commandeSilencieuse(app), jeton, delais.commande);
        bilan.tropLong = delaiDepasse(bilan.erreur);
        bilan.encoreInstallee = encoreListee(app, delais);
        if (bilan.encoreInstallee) return bilan;
    }
    attendre(delais.avantRestes);
    const auto trouves = restesApp(app, autresApps(app, appsStore));
    for (const auto& dossier : trouves.dossiers) {
        const auto sortie = retirerDossier(dossier);
        if (!sortie) continue;
        bilan.restesGardes += sortie == sortieCorbeille::gardee;
        bilan.restesSupprimes += sortie != sortieCorbeille::gardee;
        bilan.restesDefinitifs += sortie == sortieCorbeille::definitive;
    }
    if (!trouves.cles.empty()) {
        // No key goes without its copy on disk.
        const auto chemin = cheminExportReg(app);
        if (exporterCles(trouves.cles, chemin)) return bilan;
        bilan.exportReg = chemin;
        bilan.restesSupprimes += supprimerCles(trouves.cles);
    }
    return bilan;
}
