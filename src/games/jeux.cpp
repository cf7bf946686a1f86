#include "games/jeux.h"

#include "core/chemin_windows.h"
#include "core/donnees.h"
#include "core/texte.h"
#include "games/editeurs.h"
#include "games/epic.h"
#include "games/exe_principal.h"
#include "games/exe_systeme.h"
#include "games/liste_dossier.h"
#include "games/steam.h"
#include "games/tables_jeux.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"

#include <algorithm>
#include <map>
#include <set>

namespace {
constexpr std::string_view marqueurSteam = "\\steamapps\\common\\";

struct Detection {
    std::set<std::string> pris;
    std::map<std::string, ManifesteSteam> manifestes;  // lower-case install folder
    std::vector<Jeu> jeux;

    void ajouter(const std::string& nom, const std::string& chemin, bool perso,
                 std::uint32_t appID) {
        const auto propre = cheminPropre(chemin);
        if (!propre || !estAbsolu(*propre)) return;
        const auto cle = cleChemin(*propre);
        // Most candidates are absent: the name's look-up in the system folders comes last.
        if (pris.contains(cle) || !existe(*propre) || !executableDeJeu(*propre)) return;
        if (!perso && pasUnJeu(nom)) return;
        Jeu jeu{nom, *propre, perso, appID};
        if (appID == 0) reprendreSteam(cle, jeu);
        pris.insert(cle);
        jeux.push_back(std::move(jeu));
    }

    // A game inside a Steam library takes the name and number of its folder's manifest.
    void reprendreSteam(const std::string& cle, Jeu& jeu) const {
        const auto marque = cle.find(marqueurSteam);
        if (marque == std::string::npos) return;
        const auto debut = marque + marqueurSteam.size();
        const auto fin = cle.find('\\', debut);
        if (fin == std::string::npos || fin == debut) return;
        const auto it = manifestes.find(cle.substr(debut, fin - debut));
        if (it == manifestes.end()) return;
        jeu.AppID = it->second.appID;
        jeu.Nom = it->second.nom;
    }

    void manifeste(const std::string& bibliotheque, const std::string& fichier) {
        const auto m = lireManifesteSteam(fichier);
        if (m.appID == 0 || m.nom.empty() || m.dossier.empty() || pasUnJeu(m.nom)) return;
        const auto dossier = joindreSous(joindre(bibliotheque, "steamapps\\common"), m.dossier);
        if (!dossier) return;
        manifestes[cleChemin(m.dossier)] = m;
        bool trouve = false;
        for (auto& jeu : jeux) {
            if (dansDossier(jeu.Chemin, *dossier) && cleChemin(jeu.Chemin) != cleChemin(*dossier)) {
                trouve = true;
                if (jeu.AppID == 0) jeu.AppID = m.appID;
            }
        }
        if (!trouve) {
            const auto exe = exePrincipal(*dossier);
            if (!exe.empty()) ajouter(m.nom, exe, false, m.appID);
        }
    }

    void steam() {
        for (const auto& bibliotheque : bibliothequesSteam()) {
            const auto commun = joindre(bibliotheque, "steamapps\\common");
            for (const auto& connu : jeuxSteamConnus()) {
                ajouter(connu.nom, joindre(joindre(commun, connu.dossier), connu.executable), false,
                        0);
            }
            const auto steamapps = joindre(bibliotheque, "steamapps");
            for (const auto& entree :
                 entreesTriees(steamapps).value_or(std::vector<EntreeDossier>{})) {
                const auto nom = cleChemin(entree.nom);
                if (!entree.dossier && nom.starts_with("appmanifest_") && nom.ends_with(".acf")) {
                    manifeste(bibliotheque, joindre(steamapps, entree.nom));
                }
            }
        }
    }

    void epic() {
        const auto dossier = joindre(plateforme().systeme->variable("ProgramData"),
                                     "Epic\\EpicGamesLauncher\\Data\\Manifests");
        for (const auto& entree : entreesTriees(dossier).value_or(std::vector<EntreeDossier>{})) {
            if (entree.dossier || !cleChemin(entree.nom).ends_with(".item")) continue;
            const auto texte = plateforme().fichiers->lire(joindre(dossier, entree.nom));
            if (!texte) continue;
            const auto m = lireManifesteEpic(*texte);
            if (!m) continue;
            if (const auto exe = executableEpic(*m)) ajouter(m->nom, *exe, false, 0);
        }
    }

    void ubisoft() {
        const char* cle = "SOFTWARE\\WOW6432Node\\Ubisoft\\Launcher\\Installs";
        for (const auto& sousCle : regSubKeys("HKLM", cle)) {
            const auto dossier =
                cheminPropre(regTexte("HKLM", std::string(cle) + "\\" + sousCle, "InstallDir"));
            if (!dossier || dossier->empty() || dossierInterdit(*dossier)) continue;
            for (const auto& entree :
                 entreesTriees(*dossier).value_or(std::vector<EntreeDossier>{})) {
                const auto nom = nomExecutableConnu(cleChemin(entree.nom));
                if (!nom.empty()) ajouter(nom, joindre(*dossier, entree.nom), false, 0);
            }
        }
    }

    void cheminsFixes() {
        for (const char lettre : std::string_view("CDEFG")) {
            const std::string racine = std::string(1, lettre) + ":\\";
            for (const auto& fixe : jeuxAuxCheminsFixes()) {
                ajouter(fixe.nom, racine + fixe.chemin, false, 0);
            }
            const auto xbox = racine + "XboxGames";
            for (const auto& entree : entreesTriees(xbox).value_or(std::vector<EntreeDossier>{})) {
                if (!entree.dossier || entree.lien) continue;
                const auto exe = exePrincipal(joindre(joindre(xbox, entree.nom), "Content"));
                if (!exe.empty()) ajouter(entree.nom, exe, false, 0);
            }
        }
    }

    void gog() {
        for (const char* cle :
             {"SOFTWARE\\WOW6432Node\\GOG.com\\Games", "SOFTWARE\\GOG.com\\Games"}) {
            for (const auto& sousCle : regSubKeys("HKLM", cle)) {
                const auto chemin = std::string(cle) + "\\" + sousCle;
                const auto nom = regTexte("HKLM", chemin, "gameName");
                const auto exe = regTexte("HKLM", chemin, "exe");
                if (!nom.empty() && !exe.empty()) ajouter(nom, exe, false, 0);
            }
        }
    }

    // The first game of each normalised name stays, then the list is sorted by name.
    void dedoublonnerEtTrier() {
        std::set<std::string> vus;
        std::vector<Jeu> gardes;
        for (auto& jeu : jeux) {
            if (vus.insert(normaliser(jeu.Nom)).second) gardes.push_back(std::move(jeu));
        }
        std::stable_sort(gardes.begin(), gardes.end(), [](const Jeu& a, const Jeu& b) {
            return minuscules(a.Nom) < minuscules(b.Nom);
        });
        jeux = std::move(gardes);
        // Games added by hand are measured against the games that remain, not against every
        // path some source once reached: a path whose game was dropped above is free again.
        pris.clear();
        for (const auto& jeu : jeux) pris.insert(cleChemin(jeu.Chemin));
    }
};
}  // namespace

Resultat<std::string> executableDeJeu(std::string_view chemin) {
    const auto propre = cheminPropre(chemin);
    if (!propre || !estAbsolu(*propre)) return Erreur{"Choisis un .exe sur un disque de ce PC."};
    if (dossierInterdit(dossierParent(*propre))) {
        return Erreur{
            "Ce .exe est à la racine d'un disque ou d'un dossier de Windows : choisis celui du "
            "dossier du jeu."};
    }
    if (exeSysteme(nomFichier(*propre)))
        return Erreur{"Ce .exe est un programme de Windows, pas un jeu."};
    return *propre;
}

std::vector<Jeu> detecterJeux() {
    Detection d;
    d.steam();
    d.epic();
    d.ubisoft();
    d.cheminsFixes();
    d.ajouter("FiveM", joindre(plateforme().systeme->variable("LOCALAPPDATA"), "FiveM\\FiveM.exe"),
              false, 0);
    d.gog();
    for (const auto& jeu : jeuxDesEditeurs()) d.ajouter(jeu.Nom, jeu.Chemin, false, 0);
    for (const auto& trouve : jeuxTrouves()) d.ajouter(trouve.Nom, trouve.Chemin, false, 0);
    d.dedoublonnerEtTrier();
    for (const auto& perso : jeuxPerso()) d.ajouter(perso.Nom, perso.Chemin, true, 0);
    return d.jeux;
}
