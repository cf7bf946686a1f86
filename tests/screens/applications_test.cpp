// The applications page: loading then rows, the search, the confirmation, and an uninstall by
// clicks down to its toast and the note of where the removed keys were saved; the toast's text
// for every outcome.
#include "screens/applications.h"

#include "interface/champs.h"
#include "interface/modale.h"
#include "interface/pages.h"
#include "interface/ui_soutien.h"
#include "jeux_demo.h"
#include "programme/applications.h"

namespace {
class PageApplications : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        auto& s = pc().systeme();
        s.definirVariable("ProgramFiles", R"(C:\Program Files)");
        s.definirVariable("ProgramFiles(x86)", R"(C:\Program Files (x86))");
        s.definirVariable("ProgramData", R"(C:\ProgramData)");
        s.definirVariable("APPDATA", R"(C:\Users\joueur\AppData\Roaming)");
        s.definirVariable("LOCALAPPDATA", R"(C:\Users\joueur\AppData\Local)");
        s.definirHeureUnix(1797379200);
        ASSERT_FALSE(installerFixtureFichiers(pc(), "applications-demo"));
        creerFenetre();
        echelle = 1;
        allerPage(5);
    }
    void TearDown() override {
        attendreChargement();
        applications = {};
        TestUI::TearDown();
    }
    void attendreChargement() {
        while (applications.chargementLance && !applications.charge) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::vector<std::string> noms() {
        std::vector<std::string> liste;
        for (const auto& op : surface.operations()) {
            if (op.genre == OperationDessin::Genre::texte && op.rect.x == 196 && op.rect.h == 24) {
                liste.push_back(op.texte);
            }
        }
        return liste;
    }
};
}  // namespace

TEST_F(PageApplications, ChargementPuisRangeesEtRecherche) {
    EXPECT_TRUE(image().texteDessine("Recherche de tes applications…"));
    attendreChargement();
    image();
    EXPECT_TRUE(surface.texteDessine("APPLICATIONS (15)"));
    ASSERT_FALSE(noms().empty());
    EXPECT_EQ(noms().front(), "Boussole");
    for (const auto& op : surface.operations()) {
        if (op.genre == OperationDessin::Genre::texte && op.rect.x == 196 && op.rect.h == 24) {
            EXPECT_EQ(op.police.style, 2) << op.texte << " en gras";
        }
    }
    EXPECT_TRUE(surface.texteDessine("Pinceau  ·  v2.4.0  ·  10,0 Mo  ·  installé le 03/11/2025"));
    EXPECT_TRUE(aZone("desinst:Lanterne5.2"));

    cliquerZone("appsLoupe");
    EXPECT_TRUE(applications.recherche);
    pc().fenetre().ecrireChamp(champsUI.applications, "  RAZER ");
    image();
    EXPECT_EQ(noms(), (std::vector<std::string>{"Razer Cortex", "Razer Synapse"}));
    pc().fenetre().ecrireChamp(champsUI.applications, "python software");
    image();
    EXPECT_EQ(noms().size(), 2U) << "l'éditeur compte aussi";
    pc().fenetre().ecrireChamp(champsUI.applications, "zzz");
    EXPECT_TRUE(image().texteDessine("Aucune application trouvée."));
    cliquerZone("appsLoupe");
    EXPECT_FALSE(applications.recherche);
    EXPECT_EQ(pc().fenetre().texteChamp(champsUI.applications), "");
}

TEST_F(PageApplications, DesinstallationParClics) {
    pc().processus().definir("unins000.exe", [this](const AppelOutil&) {
        pc().registre().supprimerCle(
            Racine::HKLM,
            R"(SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Lanterne_is1)");
        return ReponseOutil{};
    });
    image();
    attendreChargement();
    image();
    cliquerZone("desinst:Lanterne5.2");
    ASSERT_TRUE(ui.modaleCourante);
    EXPECT_EQ(ui.modaleCourante->titre, "Désinstaller Lanterne ?");
    image();
    cliquerZone("modale1");
    attendreTache();
    // The list is read again after the uninstall, the old one shown meanwhile.
    while (applications.apps.size() != 14) {
        viderFileUI();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(ui.texteToast, "Lanterne désinstallé, 7 restes supprimés.");
    EXPECT_FALSE(ui.toastErreur);
    image();
    EXPECT_TRUE(surface.texteDessine(
        R"(Clés de registre supprimées sauvegardées dans C:\Users\joueur\AppData\Local\Vellumtide-registre-lanterne-1797379200.reg)"));
    EXPECT_TRUE(surface.texteDessine("APPLICATIONS (14)"));
}

// 300 rows: only those in the visible band are drawn and clickable; one scrolled out of it
// leaves no zone behind, so a click where it was reaches the row drawn there now.
TEST_F(PageApplications, SeulesLesRangeesVisiblesSontDessinees) {
    image();
    attendreChargement();
    applications.apps.clear();
    for (int i = 0; i < 300; ++i) {
        appInstallee app;
        app.Nom = "Appli" + std::to_string(1000 + i);
        applications.apps.push_back(app);
    }
    image();
    const auto dessinees = noms();
    ASSERT_FALSE(dessinees.empty());
    EXPECT_LE(dessinees.size(), 10U) << "une dizaine de rangées tiennent dans la bande";
    int zones = 0;
    for (const auto& z : ui.zones) zones += z.id.starts_with("desinst:") ? 1 : 0;
    EXPECT_EQ(zones, static_cast<int>(dessinees.size())) << "une zone par rangée dessinée";
    EXPECT_FALSE(aZone("desinst:Appli1100"));

    // Row 100's button, scrolled to the middle of the band, then the page back to the top.
    ui.defilCible[5] = ui.valeursAnim[cleDefil(5)] = 80 * 100;
    image();
    ASSERT_TRUE(aZone("desinst:Appli1100"));
    const zone bouton = *std::find_if(ui.zones.begin(), ui.zones.end(),
                                      [](const zone& z) { return z.id == "desinst:Appli1100"; });
    ui.defilCible[5] = ui.valeursAnim[cleDefil(5)] = 0;
    image();
    EXPECT_FALSE(aZone("desinst:Appli1100"));
    cliquer(bouton.x + bouton.w / 2, bouton.y + bouton.h / 2);
    ASSERT_TRUE(ui.modaleCourante);
    EXPECT_EQ(ui.modaleCourante->titre, "Désinstaller Appli1000 ?");
}

// The toasts are French: the interface's fixture sets the language.
class TexteBilan : public TestUI {};

TEST_F(TexteBilan, ChaqueIssue) {
    appInstallee bureau;
    bureau.Nom = "Lanterne";
    appInstallee store = bureau;
    store.Store = "Lanterne_1_x64__p";
    const Statut erreur = echec("exit status 1");
    const Statut delai = echec("la désinstallation prend trop de temps");
    const auto issue = [](bool encore, Statut e, bool tropLong) {
        return bilanDesinstallation{encore, std::move(e), tropLong, 0, 0, 0, {}};
    };
    const auto restes = [](int supprimes, int definitifs, int gardes) {
        return bilanDesinstallation{false, {}, false, supprimes, definitifs, gardes, {}};
    };
    const struct {
        const appInstallee& app;
        bilanDesinstallation bilan;
        const char* texte;
    } cas[] = {
        {bureau, issue(true, delai, true), "Lanterne : la désinstallation prend trop de temps."},
        {bureau, issue(true, erreur, false),
         "Lanterne n'a pas été désinstallé (désinstallation annulée ou refusée)."},
        {store, issue(false, erreur, false), "Impossible de désinstaller Lanterne."},
        {bureau, issue(false, erreur, false), "Lanterne désinstallé."},
        {bureau, restes(3, 0, 0), "Lanterne désinstallé, 3 restes supprimés."},
        {bureau, restes(3, 1, 0),
         "Lanterne désinstallé, 3 restes supprimés. 1 hors de la corbeille : supprimés "
         "définitivement."},
        {bureau, restes(2, 0, 1),
         "Lanterne désinstallé, 2 restes supprimés. 1 trop gros pour la corbeille : gardés, "
         "comme tu l'as choisi."},
        {bureau, restes(0, 0, 2),
         "Lanterne désinstallé. 2 trop gros pour la corbeille : gardés, comme tu l'as choisi."},
    };
    for (const auto& c : cas) EXPECT_EQ(texteBilan(c.app, c.bilan), c.texte);
}
