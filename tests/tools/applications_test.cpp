// The installed applications: which uninstall entries are listed, Store apps from
// PowerShell's JSON in its every shape, the silent command per installer kind, short names.
#include "tools/applications.h"

#include "core/texte.h"
#include "jeux_demo.h"
#include "test_pc.h"
#include "tools/apps_store.h"
#include "tools/commande_desinstallation.h"
#include "tools/restes_app.h"

#include <algorithm>

namespace {
class Applications : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        ASSERT_FALSE(installerFixtureFichiers(pc(), "applications-demo"));
    }

    void reponseStore(const std::string& sortie) {
        pc().modifierEtatOutils([&](json& etat) {
            etat["outils"]["powershell"]["reponses"]["applications-store"] = sortie;
        });
    }

    appInstallee app(const std::string& nom) {
        const auto apps = listerApps();
        const auto it = std::find_if(apps.begin(), apps.end(),
                                     [&](const appInstallee& a) { return a.Nom == nom; });
        EXPECT_NE(it, apps.end()) << nom;
        return it == apps.end() ? appInstallee{} : *it;
    }
};

std::vector<std::string> noms(const std::vector<appInstallee>& apps) {
    std::vector<std::string> liste;
    for (const auto& a : apps) liste.push_back(a.Nom);
    return liste;
}

// A Store name with accents comes through: PowerShell is told to write UTF-8.
TEST_F(Applications, ListeSansLesGenresCachesNiDoublonsTriee) {
    reponseStore(
        R"({"Nom":"Lecteur Météo","Editeur":"8wek","Version":"1.0","Paquet":"Lecteur_1.0_x64__8wek","Dossier":"C:\\Program Files\\WindowsApps\\Lecteur_1.0_x64__8wek"})");
    const auto apps = listerApps();
    EXPECT_EQ(noms(apps),
              (std::vector<std::string>{
                  "Boussole", "Echelle", "Horloge", "Lanterne", "Lecteur Météo", "Microsoft",
                  "Paint Studio 2.4 (x64)", "Python 3.11.4 (64-bit)", "Python 3.12.1 (64-bit)",
                  "Qi", "Razer Cortex", "Razer Synapse", "Relative", "Startup", "Tambour 3.1"}));
    const auto paint = app("Paint Studio 2.4 (x64)");
    EXPECT_EQ(paint.Taille, 0x2800 * 1024);
    EXPECT_EQ(paint.Dossier, R"(C:\Program Files\Paint Studio\)");
    EXPECT_EQ(paint.CleRacine, "HKLM");
    EXPECT_EQ(app("Horloge").CleRacine, "HKLM");  // the machine's entry comes first
    const auto lecteur = app("Lecteur Météo");
    EXPECT_EQ(lecteur.Editeur, "Microsoft Store");
    EXPECT_EQ(lecteur.Store, "Lecteur_1.0_x64__8wek");
    EXPECT_TRUE(lecteur.Cle.empty());
}

TEST_F(Applications, CommandeSilencieuseSelonLInstalleur) {
    const struct {
        const char* nom;
        const char* commande;
    } cas[] = {
        {"Paint Studio 2.4 (x64)",
         "msiexec.exe /x {3F2B1C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D} /qn /norestart"},
        {"Lanterne",
         R"("C:\Program Files (x86)\Lanterne\unins000.exe" /VERYSILENT /SUPPRESSMSGBOXES /NORESTART)"},
        {"Tambour 3.1", R"(C:\Program Files\Tambour\uninstall.exe /S)"},
        {"Boussole", R"("C:\Program Files\Boussole\uninst.exe" --silencieux)"},
        {"Qi",
         R"("C:\Program Files\Qi Outils\uninst.exe" /VERYSILENT /SUPPRESSMSGBOXES /NORESTART)"},
    };
    for (const auto& c : cas) EXPECT_EQ(commandeSilencieuse(app(c.nom)), c.commande) << c.nom;

    appInstallee sansGuid;
    sansGuid.Desinstall = R"(MsiExec.exe /I C:\Setup\unins.msi)";
    EXPECT_EQ(commandeSilencieuse(sansGuid), sansGuid.Desinstall);
    appInstallee silencieuxEtMsi;
    silencieuxEtMsi.Desinstall = "MsiExec.exe /X{3F2B1C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D}";
    silencieuxEtMsi.Silencieux = "quiet.exe";
    EXPECT_EQ(commandeSilencieuse(silencieuxEtMsi), "quiet.exe");
}

TEST(ExeDeCommande, GuillemetsExeOuTexteEntier) {
    EXPECT_EQ(exeDeCommande(R"(  "C:\A B\u.exe" /x)"), R"(C:\A B\u.exe)");
    EXPECT_EQ(exeDeCommande(R"(C:\A B\Unins.EXE /x)"), R"(C:\A B\Unins.EXE)");
    EXPECT_EQ(exeDeCommande(R"("C:\sans fin)"), R"("C:\sans fin)");
    EXPECT_EQ(exeDeCommande(" rundll32 x "), "rundll32 x");
}

TEST(NomCourt, SansVersionNiArchitecture) {
    const std::pair<const char*, const char*> cas[] = {
        {"Paint Studio 2.4 (x64)", "Paint Studio"},
        {"Python 3.11.4 (64-bit)", "Python"},
        {"Outil v2 x86", "Outil"},
        {"7-Zip 23.01 (x64)", "7-Zip"},
        {"  Lanterne  ", "Lanterne"},
        {"3DMark", "3DMark"},
    };
    for (const auto& [nom, court] : cas) EXPECT_EQ(nomCourt(nom), court) << nom;
    EXPECT_EQ(normaliser(nomCourt("Lanterne 5.2 (x64)")), normaliser(nomCourt("Lanterne")));
}

TEST(AppsStore, FormesDeLaSortie) {
    const struct {
        const char* nom;
        const char* sortie;
        std::vector<std::string> noms;
    } cas[] = {
        {"objet seul",
         R"({"Nom":"Lecteur","Editeur":"x","Version":"1.0","Paquet":"Lecteur_1.0_x64__x","Dossier":"C:\\P"})",
         {"Lecteur"}},
        {"tableau",
         R"([{"Nom":"A","Paquet":"A_1_x64__p"},{"Nom":"B","Paquet":"B_1_x64__p"}])",
         {"A", "B"}},
        {"nom ms-resource",
         R"([{"Nom":"ms-resource:AppName","Paquet":"Editeur.Jeu_2.0_x64__p"}])",
         {"Editeur.Jeu"}},
        {"paquet nommé comme une référence",
         R"([{"Nom":"ms-resource:AppName","Paquet":"ms-resourceEditeur.Jeu_2.0_x64__p"}])",
         {}},
        {"sans paquet", R"([{"Nom":"A"},{"Nom":"B","Paquet":"B_1"}])", {"B"}},
        {"champ d'un autre type", R"([{"Nom":7,"Paquet":"B_1"}])", {}},
        {"vide", "  \r\n", {}},
        {"pas du JSON", "Get-AppxPackage : accès refusé", {}},
        {"élément qui n'est pas un objet", R"([{"Nom":"A","Paquet":"A_1"}, 3])", {}},
        {"trop profond", R"([{"Nom":"A","Paquet":"A_1","X":[[1]]}])", {}},
    };
    for (const auto& c : cas) EXPECT_EQ(noms(decoderAppsStore(c.sortie)), c.noms) << c.nom;
    const auto apps = decoderAppsStore(cas[0].sortie);
    ASSERT_EQ(apps.size(), 1U);
    EXPECT_EQ(apps[0].Editeur, "Microsoft Store");
    EXPECT_EQ(apps[0].Version, "1.0");
    EXPECT_EQ(apps[0].Dossier, R"(C:\P)");
}

TEST(AppsStore, NomsDePaquetAcceptes) {
    EXPECT_TRUE(paquetAccepte("SpotifyAB.SpotifyMusic_1.2.38.0_x64__zpdnekdrzrea0"));
    EXPECT_TRUE(paquetAccepte("a~b-c.d"));
    for (const char* refuse : {"", "a'b", "a b", "a;b", "$(calc)", "a\"b", "é"}) {
        EXPECT_FALSE(paquetAccepte(refuse)) << refuse;
    }
}
}  // namespace
