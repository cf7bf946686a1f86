#include "programme/desinstaller.h"

#include "core/donnees.h"
#include "core/texte.h"
#include "games/partie.h"
#include "interface/langue.h"
#include "interface/modale.h"
#include "interface/tache.h"
#include "lifecycle/entree_desinstallation.h"
#include "lifecycle/installation.h"
#include "lifecycle/suppression_differee.h"
#include "plateforme/plateforme.h"
#include "programme/actions.h"
#include "programme/ventilateur.h"
#include "settings/reglages.h"
#include "tools/tache_demarrage.h"

#include <utility>

namespace {
enum class finDesinstallationPropre { aucune, complete, partielle };
finDesinstallationPropre issueFinale = finDesinstallationPropre::aucune;

void fermerLaFenetre() { plateforme().fenetre->demanderFermeture(); }

void annoncer(const std::vector<std::string>& problemes) {
    if (problemes.empty()) {
        ouvrirModale(true, "Vellumtide est désinstallé",
                     "Tout ce que Vellumtide avait changé est remis comme avant. Le programme "
                     "sera supprimé dès que tu fermeras cette fenêtre.",
                     0xE73E, 0xFF22D3A0, {{"Fermer", true, false, fermerLaFenetre}});
        return;
    }
    ouvrirModale(true, "Désinstallation incomplète",
                 tr("Ces réglages n'ont pas pu être remis comme avant :\n") +
                     relier(problemes, "\n") +
                     tr("\n\nLeurs sauvegardes restent dans Vellumtide.json : réinstalle "
                        "Vellumtide pour réessayer."),
                 0xE7BA, 0xFFFF5B73, {{"Fermer", true, false, fermerLaFenetre}});
}

etapeResultat desinstallerVellumtide() {
    auto problemes = toutRemettre();
    // Game mode's priorities and the fans now: the close does it again for nothing.
    arreterParties();
    rendreVentilo();
    // Absent already, the task is no problem.
    (void)supprimerTacheDemarrage();
    for (const auto& lien : raccourcisVers(cheminInstalle())) {
        (void)plateforme().fichiers->supprimer(lien);
    }
    if (auto statut = supprimerEntreeDesinstallation()) {
        problemes.push_back("• " + tr("Entrée de désinstallation") + " : " + statut->texte);
    }
    auto infos = lireInfos();
    return [problemes = std::move(problemes), infos = std::move(infos)]() mutable {
        // The page behind the dialog shows the settings as they now are.
        infosAffichees = std::move(infos);
        issueFinale = problemes.empty() ? finDesinstallationPropre::complete
                                        : finDesinstallationPropre::partielle;
        annoncer(problemes);
    };
}
}  // namespace

bool estDesinstallation(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front() == argumentDesinstaller;
}

void proposerDesinstallation() {
    ouvrirModale(
        false, "Désinstaller Vellumtide ?",
        "Tout ce que Vellumtide a changé dans Windows va être remis comme avant : les "
        "optimisations, l'overclock, les ventilateurs et les priorités du mode jeu. "
        "Le programme, ses raccourcis et sa tâche de démarrage seront ensuite supprimés.",
        0xE74D, 0xFFFF5B73,
        {{"Annuler", false, false, fermerLaFenetre, true},
         {"Désinstaller", true, true, [] { tache("Désinstallation", desinstallerVellumtide); }}});
}

void finirDesinstallation() {
    const auto issue = std::exchange(issueFinale, finDesinstallationPropre::aucune);
    if (issue == finDesinstallationPropre::aucune) return;
    const std::string executable = cheminInstalle();
    std::vector<std::string> fichiers{executable, executable + ".old"};
    // Last of all, once nothing needs its backups any more.
    if (issue == finDesinstallationPropre::complete) fichiers.push_back(cheminDonnees());
    supprimerApresSortie(fichiers, dossierInstallation());
}
