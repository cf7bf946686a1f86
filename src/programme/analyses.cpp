#include "diagnostics/deroulement.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/tache.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"
#include "programme/analyse.h"
#include "programme/verifs_analyse.h"

#include <chrono>

etatAnalyses analyses;

namespace {
using std::chrono::seconds;

testDiag essaiDiag(const char* cat, const char* nom, std::vector<Verif> (*f)(),
                   seconds delai = seconds(60)) {
    return {cat, nom, f, delai};
}

std::vector<testDiag> testsDuGenre(int genre) {
    const auto base = essaiDiag("Windows", "Réglages de base", testBase);
    const auto charge = essaiDiag("Windows", "Charge actuelle", testCharge);
    const auto windows = essaiDiag("Windows", "Réglages de jeu de Windows", testWindows);
    switch (genre) {
        case 0:
            return {base, charge, windows};
        case 1:
            return {
                base,
                charge,
                windows,
                essaiDiag("Stockage", "Santé des disques", testDisques),
                essaiDiag("Matériel", "Pilote graphique", testPilote),
                essaiDiag("Stabilité", "Plantages et écrans bleus", testPlantages),
                essaiDiag("Matériel", "Température de la carte graphique", testGPUTemp),
                essaiDiag("Matériel", "Processeur sous charge (10 s)", testSousCharge, seconds(40)),
                essaiDiag("Réseau", "Connexion", testReseau)};
        default:
            return {essaiDiag("Optimisations", "Optimisations de Windows", testOptimisations),
                    essaiDiag("Jeux", "Tes jeux", testJeux),
                    essaiDiag("Matériel", "BIOS et overclock", testBIOS), windows, base};
    }
}

suiviTests suiviInterface() {
    suiviTests suivi;
    suivi.avant = [](int i, int n, const std::string& nom) {
        surUI([i, n, nom] {
            analyses.testEnCours = nom;
            analyses.fraction = static_cast<double>(i) / n;
            redessiner();
        });
    };
    suivi.titreEchec = [](const std::string& nom) {
        return tr(nom) + tr(" : impossible à vérifier");
    };
    suivi.detailEchec = [] {
        return std::string("Ce test n'a pas répondu à temps : relance l'analyse.");
    };
    return suivi;
}

rapportAnalyse deroulerAnalyse(int genre) {
    const auto debut = std::chrono::steady_clock::now();
    rapportAnalyse rapport;
    try {
        rapport.verifs = executerTests(testsDuGenre(genre), suiviInterface());
    } catch (...) {
        // Each test's failure is already a finding; this is the run's own (no memory left).
        rapport.verifs.clear();
    }
    rapport.date = plateforme().systeme->heureUnix();
    rapport.duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    return rapport;
}
}  // namespace

void lancerAnalyse(int genre) {
    if (genre < 0 || genre >= nombreAnalyses) return;
    if (analyses.enCours != -1 || analyses.performanceEnCours) return;
    analyses.enCours = genre;
    analyses.fraction = 0;
    analyses.testEnCours.clear();
    redessiner();
    enArrierePlan([genre]() -> etapeResultat {
        auto rapport = deroulerAnalyse(genre);
        return [genre, rapport = std::move(rapport)]() mutable {
            analyses.rapports[static_cast<std::size_t>(genre)] = std::move(rapport);
            analyses.enCours = -1;
            analyses.testEnCours.clear();
            remonterPage(numeroPage::diagnostic);
            redessiner();
        };
    });
}

int noteRapport(const rapportAnalyse& rapport) { return noteVerifs(rapport.verifs); }
