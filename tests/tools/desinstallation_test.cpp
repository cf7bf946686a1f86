// Leftovers on the simulated PC: what is proposed for each application, what an uninstall
// removes, and what must survive it (another version's folders and keys, a vendor's other
// product, shell folders, a sentinel tree behind a link); then the uninstall's own course:
// Recycle Bin or deletion, registry saved first, an uninstaller that stays, one that hangs,
// Store packages.
#include "tools/desinstallation.h"

#include "chemin_natif.h"
#include "core/utf.h"
#include "fichier_reg.h"
#include "jeux_demo.h"
#include "settings/registre.h"
#include "test_pc.h"
#include "tools/applications.h"
#include "tools/commande_desinstallation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {
namespace fs = std::filesystem;

const std::string pf = R"(C:\Program Files)";
const std::string pf86 = R"(C:\Program Files (x86))";
const std::string pd = R"(C:\ProgramData)";
const std::string roaming = R"(C:\Users\joueur\AppData\Roaming)";
const std::string localApp = R"(C:\Users\joueur\AppData\Local)";
const std::string menuCommun = pd + R"(\Microsoft\Windows\Start Menu\Programs)";
const std::string menuUtilisateur = roaming + R"(\Microsoft\Windows\Start Menu\Programs)";
const std::string sentinelleApp = R"(C:\Sentinelle)";
const std::string cleDesinst = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\)";
const std::string cleDesinst32 =
    R"(SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\)";

class Desinstallation : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        auto& s = pc().systeme();
        s.definirVariable("ProgramFiles", pf);
        s.definirVariable("ProgramFiles(x86)", pf86);
        s.definirVariable("ProgramData", pd);
        s.definirVariable("APPDATA", roaming);
        s.definirVariable("LOCALAPPDATA", localApp);
        s.definirHeureUnix(1797379200);
        ASSERT_FALSE(installerFixtureFichiers(pc(), "applications-demo"));
        ecrire(sentinelleApp + R"(\a.txt)", "ne pas toucher");
        ecrire(sentinelleApp + R"(\sous\b.txt)", "ni ceci");
        // Every case holds a link into the sentinel tree: where links cannot be made (Wine),
        // the cases are skipped.
        std::error_code erreur;
        for (const char* lien : {R"(\Lanterne\cache\lien)", R"(\Lanterne\lien)"}) {
            if (!erreur)
                fs::create_directory_symlink(natif(sentinelleApp), natif(localApp + lien), erreur);
        }
        if (erreur) GTEST_SKIP() << "pas de lien symbolique ici";
    }

    fs::path natif(const std::string& chemin) { return cheminNatif(pc().fichiers().local(chemin)); }

    void ecrire(const std::string& chemin, const std::string& contenu) {
        fs::create_directories(natif(chemin).parent_path());
        std::ofstream(natif(chemin), std::ios::binary) << contenu;
    }

    bool existe(const std::string& chemin) {
        std::error_code e;
        return fs::exists(fs::symlink_status(natif(chemin), e));
    }

    std::string arbre(const std::string& dossier) {
        std::string texte;
        std::vector<std::string> lignes;
        for (const auto& e : fs::recursive_directory_iterator(natif(dossier))) {
            std::string ligne = fs::relative(e.path(), natif(dossier)).string();
            if (e.is_regular_file()) {
                std::ifstream f(e.path(), std::ios::binary);
                ligne += "=" + std::string(std::istreambuf_iterator<char>(f), {});
            }
            lignes.push_back(ligne);
        }
        std::sort(lignes.begin(), lignes.end());
        for (const auto& l : lignes) texte += l + "\n";
        return texte;
    }

    appInstallee app(const std::string& nom) {
        for (auto& a : listerApps()) {
            if (a.Nom == nom) return a;
        }
        ADD_FAILURE() << nom;
        return {};
    }

    std::vector<appInstallee> autres(const appInstallee& a) {
        std::vector<appInstallee> liste;
        for (auto& e : entreesDesinstallation()) {
            if (!memeApp(e.app, a)) liste.push_back(e.app);
        }
        return liste;
    }

    // Answers the application's uninstaller, run directly or through cmd.exe.
    void definirDesinstalleur(const appInstallee& a, const GestionnaireOutil& gestionnaire) {
        pc().processus().definir("cmd.exe", gestionnaire);
        pc().processus().definir(exeDeCommande(commandeSilencieuse(a)), gestionnaire);
    }

    // The uninstaller removes the application's display name, as real ones do.
    void uninstallerQuiRetire(const appInstallee& a) {
        definirDesinstalleur(a, [this, a](const AppelOutil&) {
            pc().registre().supprimerCle(a.CleRacine == "HKLM" ? Racine::HKLM : Racine::HKCU,
                                         a.Cle);
            return ReponseOutil{};
        });
    }
};

struct Scenario {
    const char* app;
    std::vector<std::string> dossiers;  // proposed, in order
    std::vector<cleRegistre> cles;
    std::vector<std::string> restent;  // folders that must survive the uninstall
    std::vector<cleRegistre> clesRestent;
};

const Scenario scenarios[] = {
    {"Lanterne",
     {pf86 + R"(\Lanterne)", roaming + R"(\Lanterne)", localApp + R"(\Lanterne)",
      pd + R"(\Lanterne)", menuCommun + R"(\Lanterne)"},
     {{"HKCU", R"(SOFTWARE\Lanterne)"},
      {"HKLM", R"(SOFTWARE\Lanterne)"},
      {"HKLM", cleDesinst32 + "Lanterne_is1"}},
     {menuUtilisateur + R"(\Lanterne Outils)", menuUtilisateur + R"(\Startup)"},
     {}},
    // One name key for two versions: only this version's own folder goes.
    {"Python 3.11.4 (64-bit)",
     {pf + R"(\Python311)"},
     {{"HKLM", cleDesinst + "Python 3.11"}},
     {pf + R"(\Python312)", roaming + R"(\Python)"},
     {{"HKCU", R"(SOFTWARE\Python)"}, {"HKLM", cleDesinst + "Python 3.12"}}},
    // Its install folder is the vendor's, which holds another product.
    {"Razer Synapse",
     {pd + R"(\Razer\Razer Synapse)"},
     {{"HKCU", R"(SOFTWARE\Razer Synapse)"}, {"HKLM", cleDesinst32 + "Razer Synapse"}},
     {pf86 + R"(\Razer\Razer Cortex)", pd + R"(\Razer\Razer Cortex)"},
     {}},
    {"Qi",
     {pf + R"(\Qi Outils)"},
     {{"HKLM", cleDesinst + "Qi"}},
     {roaming + R"(\Qi)"},
     {{"HKCU", R"(SOFTWARE\Qi)"}}},
    {"Echelle", {}, {{"HKLM", cleDesinst + "Echelle"}}, {pf + R"(\Echelle Partagee)"}, {}},
    {"Relative", {}, {{"HKLM", cleDesinst + "Relative"}}, {}, {}},
    {"Startup",
     {},
     {{"HKCU", cleDesinst + "Startup"}},
     {menuUtilisateur + R"(\Startup)", localApp + R"(\Startup)"},
     {}},
    {"Microsoft",
     {},
     {{"HKLM", cleDesinst + "Microsoft"}},
     {pd + R"(\Microsoft)"},
     {{"HKCU", R"(SOFTWARE\Microsoft)"}}},
    // The user's copy of the same application keeps the shared name's leftovers.
    {"Horloge",
     {pf + R"(\Horloge)"},
     {{"HKLM", cleDesinst + "Horloge"}},
     {roaming + R"(\Horloge)", localApp + R"(\Programs\Horloge)"},
     {{"HKCU", cleDesinst + "Horloge"}}},
    // Its folder holds its update's uninstaller, a listed entry of its own.
    {"Boussole",
     {localApp + R"(\Programs\Boussole)"},
     {{"HKLM", cleDesinst + "Boussole"}},
     {pf + R"(\Boussole)"},
     {}},
    {"Paint Studio 2.4 (x64)",
     {pf + R"(\Paint Studio)"},
     {{"HKLM", cleDesinst + "{3F2B1C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D}"}},
     {},
     {}},
};

TEST_F(Desinstallation, RestesProposesRetiresEtCeQuiReste) {
    const auto sentinelleAvant = arbre(sentinelleApp);
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.app);
        const auto a = app(s.app);
        const auto trouves = restesApp(a, autres(a));
        EXPECT_EQ(trouves.dossiers, s.dossiers);
        EXPECT_EQ(trouves.cles, s.cles);
        uninstallerQuiRetire(a);
        const auto bilan = desinstaller(a, {});
        EXPECT_FALSE(bilan.encoreInstallee);
        EXPECT_EQ(bilan.restesSupprimes, static_cast<int>(s.dossiers.size() + s.cles.size()) -
                                             1);  // the uninstall key is gone already
        for (const auto& d : s.dossiers) EXPECT_FALSE(existe(d)) << d;
        for (const auto& d : s.restent) EXPECT_TRUE(existe(d)) << d;
        for (const auto& c : s.clesRestent) EXPECT_TRUE(cleExiste(c.racine, c.chemin)) << c.chemin;
        for (const auto& c : s.cles) EXPECT_FALSE(cleExiste(c.racine, c.chemin)) << c.chemin;
    }
    EXPECT_EQ(arbre(sentinelleApp), sentinelleAvant);
}

TEST_F(Desinstallation, DossiersALaCorbeilleLiensRetiresEtRegistreExporte) {
    const auto a = app("Lanterne");
    const auto avantHkcu = pc().registre().exporter(Racine::HKCU, R"(SOFTWARE\Lanterne)");
    const auto avantHklm = pc().registre().exporter(Racine::HKLM, R"(SOFTWARE\Lanterne)");
    const auto sentinelleAvant = arbre(sentinelleApp);
    const auto local0 = arbre(localApp + R"(\Lanterne\cache)");
    uninstallerQuiRetire(a);
    const auto bilan = desinstaller(a, {});
    EXPECT_EQ(bilan.restesSupprimes, 7);
    EXPECT_EQ(pc().shell().misALaCorbeille(), scenarios[0].dossiers);
    // The bin holds the folder's own files; its links were removed, as links.
    const auto dansCorbeille = pc().shell().placeDansCorbeille(2);
    EXPECT_TRUE(fs::exists(cheminNatif(dansCorbeille) / "cache" / "page.bin"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(cheminNatif(dansCorbeille) / "lien")));
    EXPECT_EQ(arbre(sentinelleApp), sentinelleAvant);

    ASSERT_EQ(bilan.exportReg, localApp + R"(\Vellumtide-registre-lanterne-1797379200.reg)");
    const auto octets = pc().fichiers().lire(bilan.exportReg);
    ASSERT_TRUE(octets);
    ASSERT_GE(octets->size(), 2U);
    EXPECT_EQ(octets->substr(0, 2), "\xFF\xFE");
    std::u16string utf16;
    for (std::size_t i = 2; i + 1 < octets->size(); i += 2) {
        utf16 += static_cast<char16_t>(static_cast<unsigned char>((*octets)[i]) |
                                       static_cast<unsigned char>((*octets)[i + 1]) << 8);
    }
    RegistreSimule repris;
    ASSERT_FALSE(repris.charger(enUtf8(utf16)));
    EXPECT_EQ(repris.exporter(Racine::HKCU, R"(SOFTWARE\Lanterne)"), avantHkcu);
    EXPECT_EQ(repris.exporter(Racine::HKLM, R"(SOFTWARE\Lanterne)"), avantHklm);
    EXPECT_NE(local0, "");
}

// A folder larger than the bin's room goes for good only when the user agrees to the
// shell's question; either way the outcome says which it was.
TEST_F(Desinstallation, DossierTropGrosPourLaCorbeille) {
    const auto gros = localApp + R"(\Lanterne)";
    ecrire(gros + R"(\cache\gros.bin)", std::string(2 << 20, 'x'));
    pc().shell().definirPlaceCorbeille(1 << 20);
    const auto a = app("Lanterne");
    uninstallerQuiRetire(a);
    auto bilan = desinstaller(a, {});
    EXPECT_EQ(pc().shell().questionsDefinitives(), std::vector<std::string>{gros});
    EXPECT_TRUE(existe(gros));
    EXPECT_EQ(bilan.restesGardes, 1);
    EXPECT_EQ(bilan.restesDefinitifs, 0);
    EXPECT_EQ(bilan.restesSupprimes, 6);
    EXPECT_EQ(pc().shell().misALaCorbeille().size(), scenarios[0].dossiers.size() - 1);

    // Asked again, the user agrees.
    pc().shell().definirReponseSuppressionDefinitive(true);
    bilan = desinstaller(a, {});
    EXPECT_EQ(pc().shell().questionsDefinitives(), (std::vector<std::string>{gros, gros}));
    EXPECT_FALSE(existe(gros));
    EXPECT_EQ(bilan.restesGardes, 0);
    EXPECT_EQ(bilan.restesDefinitifs, 1);
    EXPECT_EQ(bilan.restesSupprimes, 1);
}

// A key the registry would not let go of is no leftover removed.
TEST_F(Desinstallation, CleGardeeNonComptee) {
    const auto a = app("Lanterne");
    pc().registre().definirPanne([](Racine racine, const std::string& chemin, const std::string&) {
        return racine == Racine::HKLM && chemin.starts_with(R"(SOFTWARE\Lanterne)")
                   ? echec("accès refusé")
                   : Statut{};
    });
    uninstallerQuiRetire(a);
    const auto bilan = desinstaller(a, {});
    EXPECT_TRUE(cleExiste("HKLM", R"(SOFTWARE\Lanterne)"));
    EXPECT_FALSE(cleExiste("HKCU", R"(SOFTWARE\Lanterne)"));
    EXPECT_EQ(bilan.restesSupprimes, 6);
    EXPECT_FALSE(bilan.exportReg.empty());
}

TEST_F(Desinstallation, SansCorbeilleLesDossiersSontSupprimesSansSuivreDeLien) {
    pc().shell().definirSansCorbeille(true);
    const auto sentinelleAvant = arbre(sentinelleApp);
    const auto a = app("Lanterne");
    uninstallerQuiRetire(a);
    const auto bilan = desinstaller(a, {});
    EXPECT_EQ(bilan.restesSupprimes, 7);
    EXPECT_EQ(bilan.restesDefinitifs, static_cast<int>(scenarios[0].dossiers.size()));
    EXPECT_TRUE(pc().shell().misALaCorbeille().empty());
    for (const auto& d : scenarios[0].dossiers) EXPECT_FALSE(existe(d)) << d;
    EXPECT_EQ(arbre(sentinelleApp), sentinelleAvant);
}

TEST_F(Desinstallation, ApplicationEncoreListeeRienNEstTouche) {
    const auto a = app("Lanterne");
    definirDesinstalleur(a, [](const AppelOutil&) { return ReponseOutil{"", 1}; });
    const auto bilan = desinstaller(a, {});
    EXPECT_TRUE(bilan.encoreInstallee);
    EXPECT_EQ(bilan.restesSupprimes, 0);
    EXPECT_TRUE(existe(roaming + R"(\Lanterne)"));
    EXPECT_TRUE(cleExiste("HKCU", R"(SOFTWARE\Lanterne)"));
    EXPECT_EQ(pc().systeme().tempsPatiente(), std::chrono::seconds(88));
    std::optional<AppelOutil> brut;
    for (const auto& appel : pc().processus().appels()) {
        if (appel.ligneBrute) brut = appel;
    }
    ASSERT_TRUE(brut);
    EXPECT_EQ(brut->programme, R"(C:\Program Files (x86)\Lanterne\unins000.exe)");
    EXPECT_EQ(
        brut->ligneBrute,
        R"("C:\Program Files (x86)\Lanterne\unins000.exe" /VERYSILENT /SUPPRESSMSGBOXES /NORESTART)");
    EXPECT_EQ(brut->jeton, Jeton::programme);
}

TEST_F(Desinstallation, UnDesinstalleurBloqueEstAbandonne) {
    const auto a = app("Lanterne");
    definirDesinstalleur(a, [](const AppelOutil&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return ReponseOutil{};
    });
    delaisDesinstallation delais;
    delais.commande = std::chrono::milliseconds(50);
    const auto bilan = desinstaller(a, {}, delais);
    EXPECT_TRUE(bilan.tropLong);
    EXPECT_TRUE(bilan.encoreInstallee);
    EXPECT_EQ(bilan.restesSupprimes, 0);
    EXPECT_EQ(pc().processus().arretes().size(), 1u) << "ended with what it started";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

TEST_F(Desinstallation, PaquetStoreParVariableRestesSeulementApresSucces) {
    ecrire(roaming + R"(\Lecteur\liste.m3u)", "x");
    ecrire(pf + R"(\WindowsApps\Lecteur.App_1.0_x64__abc\lecteur.exe)", "x");
    appInstallee store;
    store.Nom = "Lecteur";
    store.Store = "Lecteur.App_1.0_x64__abc";
    store.Dossier = pf + R"(\WindowsApps\Lecteur.App_1.0_x64__abc)";
    std::uint32_t code = 1;
    pc().processus().definir("powershell", [&](const AppelOutil& appel) {
        const bool retrait = std::find(appel.arguments.begin(), appel.arguments.end(),
                                       "Remove-AppxPackage -Package $env:VELLUMTIDE_PAQUET "
                                       "-ErrorAction Stop") != appel.arguments.end();
        if (!retrait) return ReponseOutil{};
        EXPECT_EQ(appel.delai, std::chrono::minutes(5)) << "a removal stuck behind a deployment";
        EXPECT_EQ(appel.variables,
                  (VariablesEnvironnement{{"VELLUMTIDE_PAQUET", "Lecteur.App_1.0_x64__abc"}}));
        return ReponseOutil{"", code};
    });
    auto bilan = desinstaller(store, {});
    EXPECT_TRUE(bilan.erreur);
    EXPECT_EQ(bilan.restesSupprimes, 0);
    EXPECT_TRUE(existe(roaming + R"(\Lecteur)"));

    code = 0;
    bilan = desinstaller(store, {});
    EXPECT_FALSE(bilan.erreur);
    EXPECT_EQ(bilan.restesSupprimes, 1);
    EXPECT_FALSE(existe(roaming + R"(\Lecteur)"));
    EXPECT_TRUE(existe(store.Dossier));

    store.Store = "Lecteur'; Remove-Item C:\\ -Recurse; '";
    bilan = desinstaller(store, {});
    EXPECT_TRUE(bilan.erreur);
}

TEST_F(Desinstallation, DossierSur) {
    const std::pair<std::string, bool> cas[] = {
        {pf + R"(\Lanterne)", true},
        {pf, false},
        {localApp + R"(\Programs)", false},
        {localApp + R"(\Programs\Boussole)", true},
        {pd + R"(\Microsoft)", false},
        {pd + R"(\Editeur\Windows\X)", false},
        {roaming + R"(\Microsoft\Windows\Start Menu\Programs\X)", false},
        {pf + R"(\WindowsApps\Paquet\Donnees)", false},
        {pf + R"(\Echelle\..\Lanterne)", false},
        {R"(Program Files\Lanterne)", false},
        {R"(D:\Jeux\Lanterne)", false},
        {pf + R"(\Startup)", false},
    };
    for (const auto& [chemin, sur] : cas) EXPECT_EQ(dossierSur(chemin), sur) << chemin;
}
}  // namespace

// Registry text anyone can write picks the command: never a shell's second command, and a
// per-user entry never runs elevated.
TEST_F(Desinstallation, CommandesLanceesSansShellNiElevation) {
    ecrire(R"(C:\Apps\Outil\uninst.exe)", "MZ");
    ecrire(R"(C:\Apps\a&b\uninst.exe)", "MZ");
    ecrire(R"(C:\Apps\Outil\retrait.bat)", "@echo off");
    const std::string refus = "commande refusée : elle contient un opérateur du shell (& | < > ^)";
    const struct {
        std::string commande;
        Jeton jeton;
        std::string programme;  // empty: refused, nothing started
        std::string ligne;
    } cas[] = {
        {R"("C:\Apps\Outil\uninst.exe" /S)", Jeton::utilisateur, R"(C:\Apps\Outil\uninst.exe)",
         R"("C:\Apps\Outil\uninst.exe" /S)"},
        {R"(C:\Apps\Outil\uninst.exe /S)", Jeton::programme, R"(C:\Apps\Outil\uninst.exe)",
         R"(C:\Apps\Outil\uninst.exe /S)"},
        {"MsiExec.exe /X{3F2B1C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D}", Jeton::utilisateur, "MsiExec.exe",
         "MsiExec.exe /X{3F2B1C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D}"},
        {R"("C:\Apps\a&b\uninst.exe" "/LOG=a|b")", Jeton::programme, R"(C:\Apps\a&b\uninst.exe)",
         R"("C:\Apps\a&b\uninst.exe" "/LOG=a|b")"},
        {R"(C:\Apps\Absent\uninst.exe /S)", Jeton::utilisateur, "cmd.exe",
         R"(cmd.exe /d /c "C:\Apps\Absent\uninst.exe /S")"},
        {R"("C:\Apps\Outil\retrait.bat")", Jeton::programme, "cmd.exe",
         R"(cmd.exe /d /c ""C:\Apps\Outil\retrait.bat"")"},
        {R"("C:\Apps\Outil\uninst.exe" /S & C:\Users\joueur\charge.exe)", Jeton::programme, "", ""},
        {R"(C:\Apps\Outil\uninst.exe /S|charge)", Jeton::programme, "", ""},
        {R"(C:\Apps\Outil\uninst.exe > C:\Windows\x)", Jeton::programme, "", ""},
        {R"(C:\Apps\Outil\uninst.exe ^"&charge)", Jeton::programme, "", ""},
        {"C:\\Apps\\Outil\\uninst.exe\ncharge", Jeton::programme, "", ""},
    };
    pc().processus().definir("uninst", [](const AppelOutil&) { return ReponseOutil{}; });
    pc().processus().definir("msiexec", [](const AppelOutil&) { return ReponseOutil{}; });
    pc().processus().definir("cmd", [](const AppelOutil&) { return ReponseOutil{}; });
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        const auto avant = pc().processus().appels().size();
        const auto statut = executerDesinstallation(c.commande, c.jeton, std::chrono::minutes(1));
        const auto appels = pc().processus().appels();
        if (c.programme.empty()) {
            ASSERT_TRUE(statut);
            EXPECT_EQ(statut->texte, refus);
            EXPECT_EQ(appels.size(), avant);
            continue;
        }
        EXPECT_FALSE(statut);
        ASSERT_EQ(appels.size(), avant + 1);
        EXPECT_EQ(appels.back().programme, c.programme);
        EXPECT_EQ(appels.back().ligneBrute, c.ligne);
        EXPECT_EQ(appels.back().jeton, c.jeton);
    }
}

TEST_F(Desinstallation, EntreeParUtilisateurLanceeAvecLeJetonDeLUtilisateur) {
    ecrire(R"(C:\Apps\Outil\uninst.exe)", "MZ");
    const std::string cle = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Outil)";
    ASSERT_FALSE(
        pc().registre().ecrire(Racine::HKCU, cle, "DisplayName", 1, texteRegistre("Outil")));
    ASSERT_FALSE(pc().registre().ecrire(Racine::HKCU, cle, "UninstallString", 1,
                                        texteRegistre(R"("C:\Apps\Outil\uninst.exe")")));
    const auto a = app("Outil");
    ASSERT_EQ(a.CleRacine, "HKCU");
    uninstallerQuiRetire(a);
    EXPECT_FALSE(desinstaller(a, {}).encoreInstallee);
    std::optional<AppelOutil> brut;
    for (const auto& appel : pc().processus().appels()) {
        if (appel.ligneBrute) brut = appel;
    }
    ASSERT_TRUE(brut);
    EXPECT_EQ(brut->programme, R"(C:\Apps\Outil\uninst.exe)");
    EXPECT_EQ(brut->jeton, Jeton::utilisateur);
}

// The Store's applications come from the page's listing: PowerShell is not started again.
TEST_F(Desinstallation, ListeDuStoreRepriseDeLaPage) {
    const auto a = app("Lanterne");
    uninstallerQuiRetire(a);
    appInstallee store;
    store.Nom = "Lanterne Store";
    store.Store = "Lanterne.Store_1.0_x64__abc";
    store.Dossier = roaming + R"(\Lanterne)";
    const auto avant = pc().processus().appels().size();
    const auto bilan = desinstaller(a, {store});
    EXPECT_TRUE(existe(roaming + R"(\Lanterne)")) << "another application's folder";
    for (std::size_t i = avant; i < pc().processus().appels().size(); ++i) {
        EXPECT_NE(nomOutil(pc().processus().appels()[i].programme), "powershell");
    }
    EXPECT_FALSE(bilan.encoreInstallee);
}
