#include "lifecycle/installation.h"

#include "core/chemin_windows.h"
#include "core/executable.h"
#include "core/globales.h"
#include "core/marqueur.h"
#include "core/texte.h"
#include "lifecycle/entree_desinstallation.h"
#include "lifecycle/suppression_differee.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"

#include <string_view>

namespace {
constexpr std::string_view nomExecutable = "Vellumtide.exe";
constexpr std::string_view nomRaccourci = "Vellumtide.lnk";
constexpr std::string_view prefixeTelechargeur = "download vellumtide";
constexpr const char* dossiersShell =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

ServiceInstallation& systemeInstallation() { return *plateforme().installation; }

// A short name, another case or a "\\?\" form of the same file is the same file.
bool memeFichier(const std::string& a, const std::string& b) {
    if (memeChemin(a, b)) return true;
    const auto ia = systemeInstallation().identite(a);
    return ia && ia == systemeInstallation().identite(b);
}

// The copy cannot replace a running installed copy: it moves aside first.
bool copierSurCible(const std::string& source, const std::string& cible) {
    if (!copierFichier(source, cible)) return true;
    auto& fichiers = *plateforme().fichiers;
    const std::string ancien = cible + ".old";
    if (fichiers.existe(ancien) && fichiers.supprimer(ancien)) return false;
    if (fichiers.renommer(cible, ancien)) return false;
    return !copierFichier(source, cible);
}

bool installeEstPlusRecent(const std::string& cible) {
    const auto octets = plateforme().fichiers->lire(cible);
    return octets && lireMarqueur(*octets) > globales.build;
}
}  // namespace

std::string dossierInstallation() {
    const auto local = plateforme().systeme->dossier(DossierConnu::DonneesLocales);
    if (!local || local->empty()) return {};
    return joindre(joindre(*local, "Programs"), "Vellumtide");
}

std::string cheminInstalle() {
    const std::string dossier = dossierInstallation();
    return dossier.empty() ? dossier : joindre(dossier, nomExecutable);
}

bool memeChemin(const std::string& a, const std::string& b) {
    const auto pa = cheminPropre(a);
    const auto pb = cheminPropre(b);
    return pa && pb && cleChemin(*pa) == cleChemin(*pb);
}

Statut copierFichier(const std::string& source, const std::string& destination) {
    auto& fichiers = *plateforme().fichiers;
    const auto octets = fichiers.lire(source);
    if (!octets) return octets.erreur();
    if (auto statut = fichiers.ecrireAtomique(destination, *octets)) return statut;
    const auto relu = fichiers.lire(destination);
    if (!relu) return relu.erreur();
    if (*relu != *octets) return echec("la copie relue diffère de l'original");
    return {};
}

std::vector<std::string> cheminsRaccourcis() {
    std::vector<std::string> liens;
    for (auto quel : {DossierConnu::Bureau, DossierConnu::MenuDemarrerProgrammes}) {
        const auto dossier = plateforme().systeme->dossier(quel);
        if (dossier && !dossier->empty()) liens.push_back(joindre(*dossier, nomRaccourci));
    }
    return liens;
}

std::vector<std::string> raccourcisVers(const std::string& executable) {
    std::vector<std::string> liens;
    for (const auto& lien : cheminsRaccourcis()) {
        const auto raccourci = systemeInstallation().lireRaccourci(lien);
        if (raccourci && memeChemin(raccourci->cible, executable)) liens.push_back(lien);
    }
    return liens;
}

void creerRaccourcis(const std::string& executable) {
    const Raccourci raccourci{executable, dossierParent(executable), executable, 0, "Vellumtide"};
    for (const auto& lien : cheminsRaccourcis()) {
        (void)systemeInstallation().creerRaccourci(lien, raccourci);
    }
}

bool estTelechargeur(const std::string& chemin) {
    return minuscules(nomFichier(chemin)).starts_with(prefixeTelechargeur);
}

bool dansDossierTelechargement(const std::string& chemin) {
    const std::string dossier = dossierParent(chemin);
    for (const char* nom : {"Desktop", "{374DE290-123F-4565-9164-39C4925E467B}"}) {
        const std::string lieu = regTexte("HKCU", dossiersShell, nom);
        if (!lieu.empty() && memeChemin(dossier, lieu)) return true;
    }
    const std::string profil = plateforme().systeme->variable("USERPROFILE");
    if (profil.empty()) return false;
    for (const char* suite : {"Desktop", "Downloads", "OneDrive\\Desktop", "OneDrive\\Bureau"}) {
        if (memeChemin(dossier, joindre(profil, suite))) return true;
    }
    return false;
}

void supprimerApres(const std::string& chemin) { supprimerApresSortie({chemin}, {}); }

bool installerSiBesoin() {
    if (!modeDev.empty()) return false;
    const std::string source = executableResolu();
    const std::string cible = cheminInstalle();
    if (source.empty() || cible.empty()) return false;
    const std::string dossier = dossierInstallation();
    auto& installation = systemeInstallation();
    if (memeFichier(source, cible)) {
        // An access list some other program opened to the user's programs is taken back.
        if (!installation.dossierProtege(dossier)) (void)installation.protegerDossier(dossier);
        (void)ecrireEntreeDesinstallation(cible);
        return false;
    }
    if (plateforme().fichiers->creerDossiers(dossier)) return false;
    // Never copy into a folder that any program of the user could swap the copy in.
    if (installation.protegerDossier(dossier)) return false;
    if (!installeEstPlusRecent(cible) && !copierSurCible(source, cible)) return false;
    creerRaccourcis(cible);
    (void)ecrireEntreeDesinstallation(cible);
    if (installation.demarrerDetache(cible, plateforme().systeme->arguments(), dossier)) {
        return false;
    }
    if (estTelechargeur(source) || dansDossierTelechargement(source)) supprimerApres(source);
    return true;
}
