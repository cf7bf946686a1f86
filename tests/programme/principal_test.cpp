/*
 * Runs principal() and the process-level functions around it against the simulated PC of TestPC.
 * LOCALAPPDATA points into the test's own folder, so the presence of Vellumtide.json there tells
 * how far a start went before it stopped. A start that goes on to the window leaves a loader
 * thread behind it, and infosChargees is the global flag that says this loader is done. The tests
 * therefore drain fileUI until the flag is set before they give up the PC. Since principal()
 * returns 0 even when it stops early, the checks rest on the shell's messages, its elevation
 * requests and the data file.
 */
#include "programme/principal.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "diagnostics/systeme.h"
#include "interface/langue.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"
#include "settings/reglage_registre.h"
#include "settings/reglages.h"
#include "test_pc.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

class Demarrage : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        pc().systeme().definirVariable("LOCALAPPDATA", dossier());
        // The flag is a global that outlives a test. Left true by an earlier start, it would end
        // attendreChargement() at once while the new loader still reads the PC.
        infosChargees = false;
    }

    // The loader started with the window reads the PC: it must be done before the PC goes.
    void TearDown() override {
        // A start that stopped before the window has no loader to set the flag, and the wait below
        // has no time limit, so it must be skipped then.
        if (pc().fenetre().creee()) attendreChargement();
        infosChargees = false;
        infosAffichees.clear();
        TestPC::TearDown();
    }
    void attendreChargement() {
        while (!infosChargees) {
            // The test's thread takes the place of the interface thread here: once principal() has
            // returned, the queue is drained by this loop.
            fileUI.vider();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool fichierCree() const { return std::filesystem::exists(dossier() + "/Vellumtide.json"); }
};

TEST_F(Demarrage, AdministrateurVaJusquAuxDonnees) {
    EXPECT_EQ(principal(), 0);
    EXPECT_TRUE(fichierCree());
    // No message and no elevation request rule out the early exits, which also return 0.
    EXPECT_TRUE(pc().shell().messages().empty());
    EXPECT_EQ(pc().shell().demandesElevation(), 0);
    EXPECT_EQ(mesures.memoireTotale, pc().systeme().memoire()->totalPhysique);
    EXPECT_EQ(globales.build, 60);
}

// Only the uninstall's argument reaches the elevated copy: Settings › Apps starts it
// unelevated.
TEST_F(Demarrage, SansDroitsLaCopieEleveeReprend) {
    // The last row puts the argument second and expects nothing to be passed on: it counts in
    // first place only.
    const struct {
        std::vector<std::string> arguments;
        std::string transmis;
    } cas[] = {{{}, ""},
               {{"--demarrage"}, ""},
               {{"--desinstaller"}, "--desinstaller"},
               {{"x", "--desinstaller"}, ""}};
    pc().systeme().definirAdministrateur(false);
    // The shell's counter runs on from one row to the next, so the expected totals are 1, 2, 3 and
    // 4.
    int demandes = 0;
    for (const auto& c : cas) {
        pc().systeme().definirArguments(c.arguments);
        EXPECT_EQ(principal(), 0);
        EXPECT_EQ(pc().shell().demandesElevation(), ++demandes);
        EXPECT_EQ(pc().shell().parametresElevation(), c.transmis);
    }
    EXPECT_TRUE(pc().shell().messages().empty());
    EXPECT_FALSE(fichierCree());
}

// The message boxes come before the window, some before the data file may be written: they
// still speak the remembered language (English when none).
TEST_F(Demarrage, LesMessagesSuiventLaLangueMemorisee) {
    // Each row breaks one step of the start. The final flag says whether that step comes after the
    // data file is created: it does for the window, not for the elevation or GDI+.
    const struct {
        const char* cas;
        std::function<void(PCSimule&)> panne;
        std::string francais;
        std::string anglais;
        bool fichierEnSuite;
    } cas[] = {
        {"élévation refusée",
         [](PCSimule& pc) {
             pc.systeme().definirAdministrateur(false);
             pc.shell().definirReponseElevation(false);
         },
         "Vellumtide a besoin des droits administrateur pour modifier les réglages de Windows.",
         "Vellumtide needs administrator rights to change Windows settings.", false},
        {"GDI+", [](PCSimule& pc) { pc.graphique().definirDemarrageGDIPlus(false); },
         "Impossible d'initialiser l'affichage (GDI+).", "Couldn't initialize the display (GDI+).",
         false},
        {"fenêtre refusée", [](PCSimule& pc) { pc.fenetre().refuserCreation(); },
         "Impossible de créer la fenêtre de Vellumtide.", "Could not create the Vellumtide window.",
         true},
    };
    for (const auto& c : cas) {
        for (const std::string langue : {"", "fr", "en"}) {
            SCOPED_TRACE(std::string(c.cas) + " en langue « " + langue + " »");
            // Gives each of the nine combinations a new PC and an empty folder. The first call
            // closes the SetUp() made by the framework, and the framework's own TearDown() closes
            // the last one.
            TearDown();
            SetUp();
            if (!langue.empty()) {
                // The write returns an error, so false means it succeeded.
                ASSERT_FALSE(pc().fichiers().ecrireAtomique(dossier() + "/Vellumtide.json",
                                                            "{\"langue\": \"" + langue + "\"}"));
            }
            c.panne(pc());
            EXPECT_EQ(principal(), 0);
            EXPECT_EQ(pc().shell().messages(),
                      std::vector<std::string>{langue == "fr" ? c.francais : c.anglais});
            // The file is there either because the start created it or because the test wrote the
            // language into it beforehand.
            EXPECT_EQ(fichierCree(), c.fichierEnSuite || !langue.empty());
            // TearDown() waits only when a window was created. Here creation was refused after the
            // loader had started, so the wait is done by hand.
            if (c.fichierEnSuite) attendreChargement();
        }
    }
}

// Closing while a worker still uses the service bundle, the interface queue, the data record
// and the translation cache: the process ends with its code, nothing destroyed under it.
TEST_F(Demarrage, FermerPendantQuUnTravailleurTourne) {
#ifdef _WIN32
    GTEST_SKIP() << "death tests re-run the executable, which Wine does not bear here";
#endif
    chargerDonnees();
    EXPECT_EXIT(
        {
            // Its destructor runs only if closing destroys the statics the worker still uses.
            struct Sentinelle {
                // Code 4 differs from the expected 3, so a destructor that runs makes the test
                // fail.
                ~Sentinelle() { std::_Exit(4); }
            };
            static Sentinelle sentinelle;
            std::atomic<int> tours = 0;
            std::thread([&tours] {
                for (std::function<void()> f;; ++tours) {
                    plateforme().systeme->heureUnix();
                    fileUI.deposer([] {});
                    fileUI.prendre(f);
                    aSauvegarde("gpu-oc");
                    tr("Annuler");
                }
            }).detach();
            while (tours < 100) std::this_thread::yield();
            terminer(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_F(Demarrage, UneAutreCopieTourneDeja) {
    pc().systeme().definirAutreCopie(true);
    principal();
    EXPECT_EQ(pc().shell().autreInstanceMontree(), 1);
    EXPECT_FALSE(fichierCree());
}

TEST_F(Demarrage, UneCopieQuiSeFermeLaissePlace) {
    pc().systeme().definirAutreCopie(true);
    // The other copy goes away after 100 ms, so principal() passes this test only if it keeps
    // asking for longer than that before it gives up.
    std::thread fermeture([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pc().systeme().definirAutreCopie(false);
    });
    principal();
    fermeture.join();
    EXPECT_EQ(pc().shell().autreInstanceMontree(), 0);
    EXPECT_TRUE(fichierCree());
    EXPECT_FALSE(pc().systeme().verrouInstanceTenu()) << "released when principal returns";
}

// The argument must come first and match in case; what follows it is ignored.
TEST(Globales, DrapeauDeDemarrage) {
    const struct {
        std::vector<std::string> arguments;
        bool attendu;
    } cas[] = {
        {{}, false},
        {{"--demarrage"}, true},
        {{"--demarrage", "x"}, true},
        {{"x", "--demarrage"}, false},
        {{"--Demarrage"}, false},
    };
    for (const auto& c : cas) EXPECT_EQ(estDemarrageAuto(c.arguments), c.attendu);
}

// The retired timer setting's backup is undone at start, only at the timer's own key: the
// data file is the user's to edit, the undo runs elevated.
TEST_F(Demarrage, ListeDesReglagesPuisNettoyageDuTimerGlobal) {
    const std::string noyau = "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\kernel";
    const std::string service = "SYSTEM\\CurrentControlSet\\Services\\Autre";
    ASSERT_FALSE(regWrite("HKLM", noyau, "GlobalTimerResolutionRequests", 4, {1, 0, 0, 0}));
    chargerDonnees();
    ASSERT_FALSE(sauvegarderJson(
        "timer-global",
        json::array({sauvegardeReg{"HKLM", noyau, "GlobalTimerResolutionRequests", {}},
                     sauvegardeReg{"HKLM", service, "ImagePath", {true, 1, sz("C:\\x.exe")}}})));
    EXPECT_EQ(principal(), 0);
    EXPECT_EQ(reglages().size(), 67u);
    EXPECT_FALSE(regRead("HKLM", noyau, "GlobalTimerResolutionRequests")->Exists);
    EXPECT_FALSE(pc().registre().cleExiste(Racine::HKLM, service));
    EXPECT_FALSE(aSauvegarde("timer-global"));
}

TEST_F(Demarrage, TimerGlobalQuiNePeutEtreRemisResteSansLeReste) {
    const std::string noyau = "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\kernel";
    chargerDonnees();
    const sauvegardeReg timer{
        "HKLM", noyau, "GlobalTimerResolutionRequests", {true, 4, {0, 0, 0, 0}}};
    ASSERT_FALSE(sauvegarderJson(
        "timer-global",
        json::array(
            {timer, sauvegardeReg{"HKCU", "Software\\Autre", "V", {true, 4, {1, 0, 0, 0}}}})));
    // Makes every registry access fail, so the timer's value can't be put back during the start.
    pc().registre().definirPanne(
        [](Racine, const std::string&, const std::string&) { return echec("Accès refusé."); });
    EXPECT_EQ(principal(), 0);
    pc().registre().definirPanne({});
    // The entry that failed stays for a later start, while the foreign one is removed even though
    // the undo did not succeed.
    EXPECT_EQ(lireSauvegardeJson("timer-global"), json::array({timer}));
}
