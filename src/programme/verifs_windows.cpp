// The tests that look at Windows: the quick checks, the load, the settings for games, the
// optimisations, the games.
#include "core/donnees.h"
#include "core/texte.h"
#include "core/win32.h"
#include "diagnostics/lectures_diag.h"
#include "diagnostics/systeme.h"
#include "games/jeux.h"
#include "games/lecture_jeux.h"
#include "interface/evenements.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/tache.h"
#include "interface/ui.h"
#include "programme/actions.h"
#include "programme/jeux.h"
#include "programme/memoire.h"
#include "programme/navigation_analyse.h"
#include "programme/partie.h"
#include "programme/verifications.h"
#include "programme/verifs_analyse.h"
#include "settings/registre.h"
#include "settings/reglages.h"
#include "tools/demarrage.h"

std::vector<Verif> verificationsDuPC() {
    auto infos = collecterDiag();
    auto demarrage = listerDemarrage();
    std::vector<Verif> verifs;
    surUIAttendre([&] { verifs = verifierAvec(std::move(infos), std::move(demarrage)); });
    return verifs;
}

std::function<std::vector<Verif>()> verificationsDeBase = verificationsDuPC;

Verif constat(const std::string& categorie, const std::string& cle, const std::string& titre,
              const std::string& detail, int etat, const std::string& bouton,
              std::function<void()> action) {
    Verif v;
    v.Categorie = categorie;
    v.Cle = cle;
    v.Titre = titre;
    v.Detail = detail;
    v.Etat = etat;
    v.Bouton = bouton;
    v.Action = std::move(action);
    return v;
}

namespace {
const std::string catWindows = "Windows";
const char* const cleRedemarrage =
    R"(SOFTWARE\Microsoft\Windows\CurrentVersion\WindowsUpdate\Auto Update\RebootRequired)";
const char* const cleGameBar = R"(Software\Microsoft\GameBar)";
const char* const cleGraphiques = R"(SYSTEM\CurrentControlSet\Control\GraphicsDrivers)";

struct chargeLue {
    double cpu = 0;
    std::uint32_t memoire = 0;
};
}  // namespace

std::vector<Verif> testBase() {
    auto verifs = verificationsDeBase ? verificationsDeBase() : std::vector<Verif>{};
    for (auto& v : verifs) {
        if (v.Categorie.empty()) v.Categorie = catWindows;
        if (v.Cle.empty()) v.Cle = "base:" + v.Titre;
    }
    return verifs;
}

std::vector<Verif> testCharge() {
    chargeLue lue;
    surUIAttendre([&lue] {
        // Nothing shows the figures: the timer sleeps, and the last sample may be old.
        if (!ui.minuterieEnMarche) seconde();
        lue = {mesures.cpu, mesures.chargeMemoire};
    });
    std::vector<std::string> gros;
    const auto sortie =
        ps("Get-Process | Sort-Object WS -Descending | Select-Object -First 3 | ForEach-Object { "
           "\"$($_.ProcessName)=$([math]::Round($_.WS/1MB))\" }",
           delaiOutilAnalyse);
    for (const auto& p : lireProcessusLourds(sortie)) {
        gros.push_back(formater(tr("%s (%s Mo)"), {p.nom, p.megaOctets}));
    }
    std::vector<Verif> verifs;
    if (lue.cpu > 30) {
        verifs.push_back(constat(
            catWindows, "charge:processeur",
            formater(tr("Processeur déjà occupé à %.0f %% hors jeu"), {lue.cpu}),
            "Des programmes en arrière-plan utilisent le processeur : ferme-les avant de jouer ou "
            "active le mode partie.",
            1, "Mode partie", ouvrirOngletPartie));
    } else {
        verifs.push_back(constat(catWindows, "charge:processeur",
                                 formater(tr("Processeur au repos (%.0f %%)"), {lue.cpu}),
                                 "Rien ne l'occupe en arrière-plan.", 0));
    }
    const auto titre = formater(tr("Mémoire utilisée à %d %%"), {lue.memoire});
    const auto detail = tr("Les plus gros : ") + relier(gros, ", ") + ".";
    if (lue.memoire >= 80) {
        verifs.push_back(
            constat(catWindows, "charge:memoire", titre, detail, 1, "Libérer la RAM", libererRAM));
    } else {
        verifs.push_back(constat(catWindows, "charge:memoire", titre, detail, 0));
    }
    return verifs;
}

std::vector<Verif> testWindows() {
    std::vector<Verif> verifs;
    if (cleExiste("HKLM", cleRedemarrage)) {
        verifs.push_back(constat(catWindows, "windows:redemarrage", "Redémarrage en attente",
                                 "Windows Update attend un redémarrage : il peut ralentir le PC "
                                 "tant que ce n'est pas fait.",
                                 1, "Redémarrer", redemarrer));
    }
    if (!cleExiste("HKCU", cleGameBar) ||
        regEntier("HKCU", cleGameBar, "AutoGameModeEnabled") != 0) {
        verifs.push_back(constat(catWindows, "windows:mode-jeu", "Mode Jeu de Windows activé",
                                 "Windows donne la priorité au jeu en cours.", 0));
    } else {
        verifs.push_back(constat(catWindows, "windows:mode-jeu", "Mode Jeu de Windows désactivé",
                                 "Windows ne donne pas la priorité au jeu en cours.", 2, "Activer",
                                 [] { activerReglage("mode-jeu"); }));
    }
    if (regEntier("HKLM", cleGraphiques, "HwSchMode") == 2) {
        verifs.push_back(constat(catWindows, "windows:hags", "Planification GPU accélérée activée",
                                 "Moins de latence entre le processeur et la carte graphique.", 0));
    } else {
        verifs.push_back(constat(catWindows, "windows:hags",
                                 "Planification GPU accélérée désactivée",
                                 "L'activer réduit un peu la latence (redémarrage nécessaire).", 1,
                                 "Activer", [] { activerReglage("hags"); }));
    }
    return verifs;
}

std::vector<Verif> testOptimisations() {
    const std::string cat = "Optimisations";
    int restantes = 0;
    std::vector<std::string> noms;
    bool partie = false;
    std::vector<InfoReglage> infos;
    bool chargees = false;
    surUIAttendre([&] {
        if (infosChargees) infos = infosAffichees;
        chargees = infosChargees;
        partie = modePartieActif();
    });
    // Before the first load has read them, the states are read here.
    if (!chargees) infos = lireInfos();
    for (const auto& info : infos) {
        if (!info.Recommande || info.Actif) continue;
        if (++restantes <= 3) noms.push_back(tr(info.Nom));
    }
    std::vector<Verif> verifs;
    if (restantes > 0) {
        verifs.push_back(
            constat(cat, "optimisations:recommandees",
                    formater(tr("%d optimisations recommandées pas encore activées"), {restantes}),
                    relier(noms, ", ") + "…", 2, "Tout activer", optimiserMaintenant));
    } else {
        verifs.push_back(constat(cat, "optimisations:recommandees",
                                 "Toutes les optimisations recommandées sont activées",
                                 "Windows est réglé pour le jeu.", 0));
    }
    if (partie) {
        verifs.push_back(constat(cat, "optimisations:mode-partie", "Mode partie activé",
                                 "Les programmes de fond passent en priorité basse pendant tes "
                                 "parties.",
                                 0));
    } else {
        verifs.push_back(constat(cat, "optimisations:mode-partie", "Mode partie désactivé",
                                 "Les programmes de fond gardent la même priorité que ton jeu.", 1,
                                 "Activer", activerModePartie));
    }
    return verifs;
}

std::vector<Verif> testJeux() {
    const std::string cat = "Jeux";
    auto lus = lireJeux();
    int restants = 0;
    for (const auto& e : lus.etats) {
        if (!e.actif[0] || !e.actif[1] || !e.actif[2]) ++restants;
    }
    const int total = static_cast<int>(lus.jeux.size());
    surUIAttendre([&lus] { remplacerJeux(std::move(lus)); });
    if (total == 0) {
        return {constat(cat, "jeux", "Aucun jeu trouvé",
                        "Ajoute tes jeux dans la page Jeux pour les optimiser.", 1, "Jeux",
                        [] { allerPage(numeroPage::jeux); })};
    }
    if (restants == 0) {
        return {constat(cat, "jeux", formater(tr("Tes %d jeux sont optimisés"), {total}),
                        "Tous les boosts sont actifs.", 0)};
    }
    return {constat(cat, "jeux",
                    formater(tr("%d jeu(x) sur %d pas encore optimisé(s)"), {restants, total}),
                    "Priorité processeur, carte graphique performance, vrai plein écran et "
                    "réglages graphiques au minimum.",
                    2, "Optimiser mes jeux", optimiserTousLesJeux)};
}
