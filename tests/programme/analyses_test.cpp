// The analyses as the user runs them: one run at a time, the findings' buttons, the boost's
// fix with its backups, the complete analysis on the demo PC.
#include "programme/analyse.h"

#include "core/donnees.h"
#include "diagnostics/bride_cpu.h"
#include "diagnostics/deroulement.h"
#include "interface/table_langue.h"
#include "interface/ui_soutien.h"
#include "programme/actions.h"
#include "programme/verifs_analyse.h"
#include "settings/catalogue.h"
#include "settings/powercfg.h"
#include "settings/recherche_reglage.h"
#include "settings/registre.h"
#include "settings/reglages.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>

namespace {
const char* const gameBar = R"(Software\Microsoft\GameBar)";
const char* const guidMax1 = "bc5038f7-23e0-4960-96da-33abaf5935ed";

class Analyses : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        analyses = {};
        construireReglages(catalogue());
        infosAffichees = lireInfos();
        infosChargees = true;
        pc().systeme().definirVariable("VELLUMTIDE_PING_REFERENCES",
                                       "127.0.0.1,127.0.0.2,127.0.0.3");
        pc().reseau().definirReponses({127, 0, 0, 1},
                                      std::vector<std::optional<std::uint32_t>>(10, 40));
    }
    void TearDown() override {
        attendreAnalyse();
        analyses = {};
        verificationsDeBase = verificationsDuPC;
        infosAffichees.clear();
        infosChargees = false;
        TestUI::TearDown();
    }

    void attendreAnalyse() {
        for (int i = 0; i < 60000 && analyses.enCours != -1; ++i) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        viderFileUI();
    }

    const rapportAnalyse& lancerEtAttendre(int genre) {
        lancerAnalyse(genre);
        EXPECT_EQ(analyses.enCours, genre);
        attendreAnalyse();
        EXPECT_EQ(analyses.enCours, -1);
        EXPECT_TRUE(analyses.rapports[static_cast<std::size_t>(genre)]);
        return *analyses.rapports[static_cast<std::size_t>(genre)];
    }

    static const Verif* trouver(const rapportAnalyse& r, const std::string& titre) {
        for (const auto& v : r.verifs) {
            if (v.Titre == titre) return &v;
        }
        return nullptr;
    }

    // The processor's second ceiling on the active plan, on mains power.
    void plafondSecondaire(int valeur) {
        pc().modifierEtatOutils([valeur](json& etat) {
            auto& powercfg = etat["outils"]["powercfg"];
            for (auto& plan : powercfg["plans"]) {
                if (plan["guid"] == powercfg["actif"])
                    plan["valeurs"][guidMax1] = {{"ac", valeur}, {"dc", valeur}};
            }
        });
    }
    static std::optional<std::uint32_t> lirePlafondSecondaire() {
        const auto sortie = interrogerAlim({planCourant, "sub_processor", "PROCTHROTTLEMAX1"});
        return sortie ? valeurSecteur(*sortie) : std::nullopt;
    }

    void echantillons(const std::string& sortie) {
        pc().modifierEtatOutils([sortie](json& etat) {
            etat["outils"]["powershell"]["reponses"]["frequence-processeur"] = sortie;
        });
    }
};

// Without the load findings, which follow what the PC is doing.
int noteSansCharge(const rapportAnalyse& r) {
    std::vector<Verif> gardees;
    for (const auto& v : r.verifs) {
        if (!v.Cle.starts_with("charge:")) gardees.push_back(v);
    }
    return noteVerifs(gardees);
}
}  // namespace

TEST_F(Analyses, ModeJeuActiveParSonBoutonEtNoteEnHausse) {
    ASSERT_FALSE(regWrite("HKCU", gameBar, "AutoGameModeEnabled", 4, Octets{0, 0, 0, 0}));
    const auto avant = lancerEtAttendre(0);
    const auto* eteint = trouver(avant, "Mode Jeu de Windows désactivé");
    ASSERT_TRUE(eteint);
    EXPECT_EQ(eteint->Etat, 2);
    EXPECT_EQ(eteint->Categorie, "Windows");
    EXPECT_EQ(eteint->Bouton, "Activer");
    eteint->Action();
    attendreTache();
    EXPECT_EQ(regEntier("HKCU", gameBar, "AutoGameModeEnabled"), 1U);
    EXPECT_TRUE(aSauvegarde("mode-jeu"));
    EXPECT_EQ(ui.texteToast, "« Mode Jeu Windows » activé.");

    // The old report's button again: game mode stays on, and the toast says so.
    eteint->Action();
    attendreTache();
    EXPECT_EQ(regEntier("HKCU", gameBar, "AutoGameModeEnabled"), 1U);
    EXPECT_TRUE(aSauvegarde("mode-jeu"));
    EXPECT_EQ(ui.texteToast, "« Mode Jeu Windows » est déjà actif.");

    const auto apres = lancerEtAttendre(0);
    const auto* allume = trouver(apres, "Mode Jeu de Windows activé");
    ASSERT_TRUE(allume);
    EXPECT_EQ(allume->Etat, 0);
    EXPECT_EQ(noteSansCharge(apres), noteSansCharge(avant) + 12);
}

TEST_F(Analyses, ModePartieSeulementAllume) {
    memoriserModePartie(false);
    const auto rapport = lancerEtAttendre(2);
    const auto* eteint = trouver(rapport, "Mode partie désactivé");
    ASSERT_TRUE(eteint);
    eteint->Action();
    EXPECT_TRUE(modePartieActif());
    eteint->Action();
    EXPECT_TRUE(modePartieActif());
    EXPECT_EQ(ui.texteToast, "Le mode partie est déjà activé.");
}

TEST_F(Analyses, UneSeuleAnalyseALaFois) {
    auto relache = std::make_shared<std::atomic<bool>>(false);
    pc().processus().definir("powershell", [relache](const AppelOutil&) {
        for (int i = 0; i < 10000 && !*relache; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return ReponseOutil{};
    });
    lancerAnalyse(0);
    lancerAnalyse(2);
    lancerAnalyse(0);
    EXPECT_EQ(analyses.enCours, 0);
    *relache = true;
    attendreAnalyse();
    EXPECT_TRUE(analyses.rapports[0]);
    EXPECT_FALSE(analyses.rapports[2]) << "le second lancement est ignoré";

    analyses.performanceEnCours = true;
    lancerAnalyse(1);
    EXPECT_EQ(analyses.enCours, -1) << "pas pendant le test de performance";
}

TEST_F(Analyses, ProgressionPuisPageRemontee) {
    lancerAnalyse(0);
    EXPECT_EQ(analyses.fraction, 0);
    EXPECT_TRUE(analyses.testEnCours.empty());
    ui.defilCible[numeroPage::diagnostic] = 300;
    attendreAnalyse();
    EXPECT_EQ(ui.defilCible[numeroPage::diagnostic], 0);
    EXPECT_EQ(analyses.testEnCours, "");
}

// The quick checks come through one seam; their findings keep their category, or go under
// Windows when they have none.
TEST_F(Analyses, ReglagesDeBaseParLeurFournisseur) {
    verificationsDeBase = [] {
        Verif ecran;
        ecran.Categorie = "Écran";
        ecran.Titre = "Écran à 60 Hz";
        Verif sans;
        sans.Titre = "Autre";
        sans.Etat = 1;
        return std::vector<Verif>{ecran, sans};
    };
    const auto rapport = lancerEtAttendre(0);
    ASSERT_TRUE(trouver(rapport, "Écran à 60 Hz"));
    EXPECT_EQ(trouver(rapport, "Écran à 60 Hz")->Categorie, "Écran");
    ASSERT_TRUE(trouver(rapport, "Autre"));
    EXPECT_EQ(trouver(rapport, "Autre")->Categorie, "Windows");
}

// The demo PC: two identical disks, the second failing, both listed; the ping to the first
// reference server; every category set by its test, the same in English.
TEST_F(Analyses, AnalyseCompleteDuPCDemo) {
    changerLangue();
    ASSERT_EQ(langueCourante(), "en");
    const auto rapport = lancerEtAttendre(1);
    std::vector<const Verif*> disques;
    std::set<std::string> categories;
    for (const auto& v : rapport.verifs) {
        if (v.Titre == "ST2000DM008-2FR102 (HDD, 1863 GB)") disques.push_back(&v);
        categories.insert(v.Categorie);
    }
    ASSERT_EQ(disques.size(), 2U);
    EXPECT_EQ(disques[0]->Etat, 2) << "problems first";
    EXPECT_EQ(
        disques[0]->Detail,
        "Windows signale un disque défaillant : sauvegarde tes fichiers et remplace-le vite.");
    EXPECT_EQ(disques[1]->Etat, 0);
    EXPECT_EQ(categories, (std::set<std::string>{"Écran", "Windows", "Stockage", "Matériel",
                                                 "Stabilité", "Réseau"}));
    const auto* ping = trouver(rapport, "Ping to the Internet: 40 ms");
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->Categorie, "Réseau");
    EXPECT_TRUE(trouver(rapport, "Connected by Wi-Fi (1.2 Gbps)"));
    EXPECT_TRUE(trouver(rapport, "Connected by Ethernet (2.5 Gbps)"));
    for (const auto& e : pc().reseau().envois()) {
        EXPECT_EQ(e.adresse[0], 127) << "rien ne sort de la boucle locale";
    }
    for (std::size_t i = 1; i < rapport.verifs.size(); ++i) {
        EXPECT_LE(rapport.verifs[i].Etat, rapport.verifs[i - 1].Etat);
    }
}

TEST_F(Analyses, BoostCorrigeAvecSesSauvegardes) {
    plafondSecondaire(80);
    echantillons("85\r\n86\r\n");
    EXPECT_TRUE(planBrideCPU());
    const auto verifs = testSousCharge();
    ASSERT_EQ(verifs.size(), 1U);
    EXPECT_EQ(verifs[0].Titre, "Processeur sous charge : 86 % de sa fréquence de base");
    EXPECT_EQ(verifs[0].Etat, 2);
    ASSERT_EQ(verifs[0].Bouton, "Corriger");
    verifs[0].Action();
    attendreTache();
    EXPECT_EQ(ui.texteToast, "Boost du processeur corrigé : relance l'analyse complète.");
    EXPECT_FALSE(ui.toastErreur);
    EXPECT_EQ(lirePlafondSecondaire(), 100U);
    EXPECT_TRUE(aSauvegarde("boost-cpu-max1"));
    EXPECT_TRUE(reglageParId("boost-processeur")->EstActif());
    EXPECT_FALSE(planBrideCPU());

    verifs[0].Action();
    attendreTache();
    EXPECT_EQ(ui.texteToast, "Le boost du processeur est déjà au maximum : rien n'a été changé.");

    appliquer(
        false, "Retour aux réglages d'origine", true, [](const InfoReglage&) { return true; },
        [](int, const std::vector<std::string>& problemes, const Statut&) {
            EXPECT_TRUE(problemes.empty());
        });
    attendreTache();
    EXPECT_EQ(lirePlafondSecondaire(), 80U);
    EXPECT_FALSE(aSauvegarde("boost-cpu-max1"));
}

TEST_F(Analyses, PortableSansBoutonDeBoost) {
    infosProcesseur portable;
    portable.Portable = true;
    construireReglages(catalogue(portable, true));
    infosAffichees = lireInfos();
    echantillons("95\r\n96\r\n97\r\n98\r\n99\r\n100\r\n101\r\n");
    ASSERT_TRUE(planBrideCPU());
    const auto verifs = testSousCharge();
    ASSERT_EQ(verifs.size(), 1U);
    EXPECT_EQ(verifs[0].Titre, "Processeur sous charge : 98 % de sa fréquence de base");
    EXPECT_EQ(verifs[0].Etat, 1);
    EXPECT_TRUE(verifs[0].Bouton.empty());
    EXPECT_FALSE(verifs[0].Action);
}

TEST_F(Analyses, PagesDesPilotesReglables) {
    EXPECT_EQ(pagePilote("NVIDIA GeForce RTX 4070"), VELLUMTIDE_PILOTE_NVIDIA);
    EXPECT_EQ(pagePilote("AMD Radeon RX 7800 XT"), VELLUMTIDE_PILOTE_AMD);
    EXPECT_EQ(pagePilote("Radeon Pro"), VELLUMTIDE_PILOTE_AMD);
    EXPECT_EQ(pagePilote("Intel(R) Arc A770"), VELLUMTIDE_PILOTE_INTEL);
    pc().systeme().definirVariable("VELLUMTIDE_PILOTE_NVIDIA", "http://127.0.0.1:8080/nv");
    EXPECT_EQ(pagePilote("nvidia"), "http://127.0.0.1:8080/nv");
    ouvrirPagePilote("NVIDIA GeForce RTX 4070");
    ASSERT_EQ(pc().shell().ouvertures().size(), 1U);
    EXPECT_EQ(pc().shell().ouvertures()[0].cible, "http://127.0.0.1:8080/nv");
    // Anything but a web page would be run by the shell, elevated.
    for (const auto* refusee :
         {"C:\\Windows\\System32\\cmd.exe", "file:///C:/x.exe", "http://a b", "https://x\"y", ""}) {
        pc().systeme().definirVariable("VELLUMTIDE_PILOTE_NVIDIA", refusee);
        EXPECT_EQ(pagePilote("nvidia"), VELLUMTIDE_PILOTE_NVIDIA) << refusee;
    }
}

// Windows' own settings for games, from the registry as each case leaves it.
TEST_F(Analyses, ReglagesDeJeuDeWindows) {
    const std::string attente =
        R"(SOFTWARE\Microsoft\Windows\CurrentVersion\WindowsUpdate\Auto Update\RebootRequired)";
    const std::string graphiques = R"(SYSTEM\CurrentControlSet\Control\GraphicsDrivers)";
    const auto dword = [](std::uint8_t n) { return Octets{n, 0, 0, 0}; };
    const struct {
        const char* nom;
        std::function<void()> preparer;
        std::vector<std::pair<std::string, int>> attendus;
    } cas[] = {
        {"PC de démonstration",
         [] {},
         {{"Mode Jeu de Windows activé", 0}, {"Planification GPU accélérée désactivée", 1}}},
        {"redémarrage en attente, planification à 2",
         [&] {
             ASSERT_FALSE(regWrite("HKLM", attente, "x", 4, dword(1)));
             ASSERT_FALSE(regWrite("HKLM", graphiques, "HwSchMode", 4, dword(2)));
         },
         {{"Redémarrage en attente", 1},
          {"Mode Jeu de Windows activé", 0},
          {"Planification GPU accélérée activée", 0}}},
        {"mode jeu à 0, planification absente",
         [&] {
             pc().registre().supprimerCle(Racine::HKLM, attente);
             ASSERT_FALSE(regWrite("HKCU", gameBar, "AutoGameModeEnabled", 4, dword(0)));
             ASSERT_FALSE(regDelete("HKLM", graphiques, "HwSchMode"));
         },
         {{"Mode Jeu de Windows désactivé", 2}, {"Planification GPU accélérée désactivée", 1}}},
        {"valeur du mode jeu absente",
         [&] { ASSERT_FALSE(regDelete("HKCU", gameBar, "AutoGameModeEnabled")); },
         {{"Mode Jeu de Windows désactivé", 2}, {"Planification GPU accélérée désactivée", 1}}},
        {"clé du mode jeu absente",
         [&] { pc().registre().supprimerCle(Racine::HKCU, gameBar); },
         {{"Mode Jeu de Windows activé", 0}, {"Planification GPU accélérée désactivée", 1}}},
    };
    // Each case starts from the one before it.
    for (const auto& c : cas) {
        c.preparer();
        std::vector<std::pair<std::string, int>> vus;
        for (const auto& v : testWindows()) {
            EXPECT_EQ(v.Categorie, "Windows");
            // A single word escapes the sources' check of the table: its row is looked for here.
            const auto cles = clesFrancaises();
            EXPECT_TRUE(v.Bouton.empty() ||
                        std::find(cles.begin(), cles.end(), v.Bouton) != cles.end())
                << v.Bouton;
            vus.emplace_back(v.Titre, v.Etat);
        }
        EXPECT_EQ(vus, c.attendus) << c.nom;
    }
}

// The card's temperature at rest, at each boundary; the hot card's button opens the fans' tab.
TEST_F(Analyses, TemperatureDeLaCarte) {
    const struct {
        int degres;
        int etat;
        bool bouton;
    } cas[] = {{54, 0, false}, {55, 1, false}, {64, 1, false}, {65, 2, true}};
    for (const auto& c : cas) {
        pc().modifierEtatOutils([&c](json& etat) { etat["nvidia"]["temperature"] = c.degres; });
        const auto verifs = testGPUTemp();
        ASSERT_EQ(verifs.size(), 1U) << c.degres;
        EXPECT_EQ(verifs[0].Titre,
                  "Carte graphique à " + std::to_string(c.degres) + " °C au repos");
        EXPECT_EQ(verifs[0].Etat, c.etat) << c.degres;
        EXPECT_EQ(verifs[0].Bouton.empty(), !c.bouton) << c.degres;
    }
    pc().modifierEtatOutils([](json& etat) { etat.erase("nvidia"); });
    EXPECT_TRUE(testGPUTemp().empty()) << "sans carte NVIDIA, rien à dire";
}

// The toast says what really happened: a refused write is an error, never "activé".
TEST_F(Analyses, ActivationRefuseeAnnonceeCommeErreur) {
    ASSERT_FALSE(regWrite("HKCU", gameBar, "AutoGameModeEnabled", 4, Octets{0, 0, 0, 0}));
    pc().registre().definirPanne(
        [](Racine, const std::string&, const std::string&) { return echec("accès refusé"); });
    activerReglage("mode-jeu");
    attendreTache();
    pc().registre().definirPanne({});
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_EQ(ui.texteToast, "Mode Jeu Windows : AutoGameModeEnabled : accès refusé");
    EXPECT_EQ(regEntier("HKCU", gameBar, "AutoGameModeEnabled"), 0U);
    activerReglage("inconnu");
    EXPECT_FALSE(ui.occupe) << "un identifiant inconnu ne fait rien";
}
