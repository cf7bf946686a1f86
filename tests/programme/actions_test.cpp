// The user's actions on settings: toggles with their toasts and dialogs, the one-click
// optimisation, undo-all and its summary.
#include "programme/actions.h"

#include "core/chemin_windows.h"
#include "core/donnees.h"
#include "games/contenu_sauvegarde.h"
#include "games/optims_jeu.h"
#include "games/reglages_jeu.h"
#include "gpu/gpuoc.h"
#include "interface/modale.h"
#include "interface/ui_soutien.h"
#include "jeux_demo.h"
#include "lire_fichier.h"
#include "settings/catalogue.h"
#include "settings/reglage_protege.h"
#include "settings/reglages.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace {
class Actions : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        construireReglages(catalogue());
        infosAffichees = lireInfos();
    }

    void TearDown() override {
        infosAffichees.clear();
        TestUI::TearDown();
    }

    // The first displayed setting matching the test, not guarded on this PC.
    int trouver(const std::function<bool(const InfoReglage&)>& test, bool garde = false) {
        for (std::size_t i = 0; i < infosAffichees.size(); ++i) {
            const bool estGarde = !raisonDeconseille(*reglages()[i]).empty();
            if (estGarde == garde && test(infosAffichees[i])) return static_cast<int>(i);
        }
        ADD_FAILURE() << "aucun réglage ne convient";
        return 0;
    }

    const InfoReglage& info(int i) { return infosAffichees[static_cast<std::size_t>(i)]; }

    void basculerEtAttendre(int i) {
        basculerReglage(i);
        attendreTache();
    }

    std::string texteModale() { return ui.modaleCourante ? ui.modaleCourante->texte : ""; }
};

bool inactif(const InfoReglage& i) { return !i.Actif; }
}  // namespace

TEST_F(Actions, ToastsDUnBasculement) {
    const int simple = trouver([](const InfoReglage& i) { return !i.Actif && !i.Redemarrage; });
    basculerEtAttendre(simple);
    EXPECT_EQ(ui.texteToast, "« " + info(simple).Nom + " » activé.");
    EXPECT_FALSE(ui.toastErreur);
    EXPECT_TRUE(info(simple).Actif) << "la liste affichée est relue";
    EXPECT_TRUE(info(simple).Annulable);

    basculerEtAttendre(simple);
    EXPECT_EQ(ui.texteToast, "« " + info(simple).Nom + " » : réglage d'origine remis.");
    EXPECT_FALSE(info(simple).Actif);

    const int redemarrage = trouver([](const InfoReglage& i) { return !i.Actif && i.Redemarrage; });
    basculerEtAttendre(redemarrage);
    EXPECT_EQ(ui.texteToast,
              "« " + info(redemarrage).Nom + " » activé. Redémarre le PC pour qu'il prenne effet.");
}

TEST_F(Actions, DejaActifParDefautSansTache) {
    const int i = trouver(inactif);
    infosAffichees[static_cast<std::size_t>(i)].Actif = true;
    const auto avant = pc().registre().modifications();
    basculerReglage(i);
    EXPECT_FALSE(ui.occupe);
    EXPECT_EQ(ui.texteToast, "« " + info(i).Nom + " » est déjà actif par défaut sur ton PC.");
    EXPECT_EQ(pc().registre().modifications(), avant);
    basculerReglage(-1);
    basculerReglage(static_cast<int>(infosAffichees.size()));
    EXPECT_FALSE(ui.occupe) << "hors de la liste : rien";
}

TEST_F(Actions, EchecEnToastDErreur) {
    const int i =
        trouver([](const InfoReglage& x) { return !x.Actif && x.Categorie != "energie"; });
    pc().registre().definirPanne(
        [](Racine, const std::string&, const std::string&) { return echec("accès refusé"); });
    basculerEtAttendre(i);
    pc().registre().definirPanne({});
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_TRUE(ui.texteToast.starts_with(info(i).Nom + " : ")) << ui.texteToast;
}

TEST_F(Actions, ReglageGardeDemandeConfirmation) {
    infosProcesseur hybride;
    hybride.Hybride = true;
    construireReglages(catalogue(hybride, true));
    infosAffichees = lireInfos();
    const int i = trouver(inactif, true);
    basculerReglage(i);
    EXPECT_FALSE(ui.occupe);
    ASSERT_TRUE(ui.modaleCourante);
    EXPECT_EQ(ui.modaleCourante->titre, "Tu es sûr ?");
    image();
    cliquerZone("modale1");
    attendreTache();
    EXPECT_TRUE(info(i).Actif);
    EXPECT_TRUE(reglageConfirme(info(i).ID));

    basculerEtAttendre(i);
    EXPECT_FALSE(ui.modaleCourante) << "l'annulation ne demande jamais";
    EXPECT_FALSE(info(i).Actif);
}

TEST_F(Actions, UnBasculementPendantUneTacheNeFaitRien) {
    const int i = trouver(inactif);
    const auto avant = pc().registre().modifications();
    ui.occupe = true;
    basculerReglage(i);
    ui.occupe = false;
    viderFileUI();
    EXPECT_EQ(pc().registre().modifications(), avant);
    EXPECT_FALSE(info(i).Actif);
}

TEST_F(Actions, OptimisationPuisToutAnnuler) {
    const int victime = trouver(
        [](const InfoReglage& x) { return x.Recommande && !x.Actif && x.Categorie != "energie"; });
    const std::string nomVictime = info(victime).Nom;
    const auto restants =
        std::count_if(infosAffichees.begin(), infosAffichees.end(),
                      [](const InfoReglage& x) { return x.Recommande && !x.Actif; });
    // The places the victim writes, learnt by applying it once; then they refuse.
    std::set<std::pair<std::string, std::string>> places;
    pc().registre().definirPanne([&](Racine, const std::string& c, const std::string& n) {
        if (!n.empty()) places.insert({c, n});
        return Statut{};
    });
    const auto reglageVictime = reglages()[static_cast<std::size_t>(victime)];
    ASSERT_FALSE(reglageVictime->Appliquer());
    pc().registre().definirPanne({});
    ASSERT_FALSE(reglageVictime->Annuler());
    pc().registre().definirPanne([&](Racine, const std::string& c, const std::string& n) {
        return places.contains({c, n}) ? echec("accès refusé") : Statut{};
    });
    pc().modifierEtatOutils(
        [](json& e) { e["outils"]["powershell"]["restauration"]["protection"] = false; });

    optimiserMaintenant();
    ASSERT_TRUE(ui.modaleCourante);
    EXPECT_EQ(ui.modaleCourante->titre, "Optimiser maintenant");
    EXPECT_NE(texteModale().find(std::to_string(restants) + " optimisations"), std::string::npos);
    image();
    cliquerZone("modale2");  // "Sauvegarder et optimiser"
    attendreTache();
    pc().registre().definirPanne({});
    ASSERT_TRUE(ui.modaleCourante);
    EXPECT_EQ(ui.modaleCourante->titre, "C'est fait !");
    // The demo PC lacks the services of one recommended setting: it fails too.
    EXPECT_TRUE(texteModale().starts_with(std::to_string(restants - 2) + " optimisations ont été"))
        << texteModale();
    EXPECT_NE(texteModale().find("\n\nAttention : le point de restauration n'a pas pu être créé"),
              std::string::npos);
    EXPECT_NE(texteModale().find("\n\nCertains réglages n'ont pas pu être appliqués :\n• " +
                                 nomVictime + " : "),
              std::string::npos);
    EXPECT_TRUE(
        texteModale().ends_with(" : accès refusé\n• Autres services inutiles : non "
                                "disponible sur ce PC"));

    optimiserMaintenant();
    EXPECT_NE(texteModale().find("va appliquer 2 optimisations"), std::string::npos)
        << "les deux échecs restent à faire";
    image();
    cliquerZone("modale0");

    toutAnnuler();
    image();
    cliquerZone("modale1");  // "Tout remettre"
    attendreTache();
    // The failed setting kept the backup it took before its write failed: it is undone too.
    EXPECT_EQ(ui.texteToast, std::to_string(restants - 1) +
                                 " réglages remis à l'origine. Redémarre le PC pour finir.");
    const auto recommandesActifs = std::count_if(infosAffichees.begin(), infosAffichees.end(),
                                                 [](const InfoReglage& x) { return x.Annulable; });
    EXPECT_EQ(recommandesActifs, 0);

    toutAnnuler();
    image();
    cliquerZone("modale1");
    attendreTache();
    EXPECT_EQ(ui.texteToast, "0 réglage remis à l'origine. Redémarre le PC pour finir.");
}

// A backup that does not decode is no success: the card says so, undo-all lists it as a
// problem, and it stays for the user to see again.
TEST_F(Actions, SauvegardeIllisibleSignalee) {
    const std::string illisible = "sauvegarde illisible dans Vellumtide.json : rien n'a été remis";
    const int i = trouver([](const InfoReglage& x) { return x.ID == "mode-jeu"; });
    ASSERT_FALSE(reglages()[static_cast<std::size_t>(i)]->Appliquer());
    supprimerSauvegarde("mode-jeu");
    for (const auto* id : {"mode-jeu", "hibernation", "fps-limite"}) {
        ASSERT_FALSE(sauvegarderJson(id, {{"x", 1}}));
    }
    infosAffichees = lireInfos();
    basculerEtAttendre(i);
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_EQ(ui.texteToast, info(i).Nom + " : " + illisible);

    toutAnnuler();
    image();
    cliquerZone("modale1");
    attendreTache();
    EXPECT_TRUE(ui.toastErreur);
    const int hibernation = trouver([](const InfoReglage& x) { return x.ID == "hibernation"; });
    for (const auto& nom : {info(i).Nom, info(hibernation).Nom, std::string("Limiteur de FPS")}) {
        EXPECT_NE(ui.texteToast.find("\n• " + nom + " : " + illisible), std::string::npos)
            << ui.texteToast;
    }
    EXPECT_TRUE(ui.texteToast.starts_with("0 réglages remis")) << ui.texteToast;
    for (const auto* id : {"mode-jeu", "hibernation", "fps-limite"}) EXPECT_TRUE(aSauvegarde(id));
}

// Per-game settings are not in the list: undo-all still puts them back and counts them, and
// a per-game backup it cannot place is reported, never silently left.
TEST_F(Actions, ToutAnnulerRemetLesReglagesDeJeux) {
    chargerDonnees();
    const auto avant = pc().registre().exporter();
    for (int type = 0; type < 3; ++type) {
        ASSERT_FALSE(reglageJeu("Rust", "D:\\Rust\\RustClient.exe", false, 0, type)->Appliquer());
    }
    ASSERT_FALSE(sauvegarderJson("jeu-prio:..\\x.exe", json::array()));

    toutAnnuler();
    image();
    cliquerZone("modale1");
    attendreTache();
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_TRUE(ui.texteToast.starts_with("3 réglages remis à l'origine")) << ui.texteToast;
    EXPECT_NE(ui.texteToast.find("\n• jeu-prio:..\\x.exe : sauvegarde illisible"),
              std::string::npos)
        << ui.texteToast;
    EXPECT_EQ(pc().registre().exporter(), avant);
    EXPECT_EQ(sauvegardesJeux(), std::vector<std::string>{"jeu-prio:..\\x.exe"});
}

// Two executables of one game share its settings files. Whichever undoes first, from its sheet
// or from undo-all, the files end as the user had them; also from backups an earlier version
// took, where the second executable recorded the copy the first had edited.
TEST_F(Actions, FichiersPartagesRemisDansChaqueOrdre) {
    namespace fs = std::filesystem;
    ASSERT_FALSE(installerJeuxDemo(pc()));
    chargerDonnees();
    const std::string steam = "C:\\Program Files (x86)\\Steam\\steamapps\\common\\";
    const std::string rockstar = "C:\\Program Files\\Rockstar Games\\";
    const std::string gta = "%USERPROFILE%/Documents/Rockstar Games/";
    const struct {
        const char* jeu;
        std::string a, b;
        std::vector<std::string> fichiers;  // fixture paths (no autoexec.cfg before)
    } paires[] = {
        {"Apex",
         steam + "Apex Legends\\r5apex.exe",
         steam + "Apex Legends\\r5apex_dx12.exe",
         {"%USERPROFILE%/Saved Games/Respawn/Apex/local/videoconfig.txt"}},
        {"Garry's Mod",
         steam + "GarrysMod\\bin\\win64\\gmod.exe",
         steam + "GarrysMod\\hl2.exe",
         {"C/Program Files (x86)/Steam/steamapps/common/GarrysMod/garrysmod/cfg/autoexec.cfg"}},
        {"GTA V",
         rockstar + "Grand Theft Auto V\\GTA5.exe",
         rockstar + "GTAV Enhanced\\GTA5_Enhanced.exe",
         {gta + "GTA V/settings.xml", gta + "GTAV Enhanced/settings.xml"}},
    };
    enum class pas { ficheA, ficheB, tout };
    const std::vector<std::vector<pas>> ordres = {{pas::tout},
                                                  {pas::ficheA, pas::tout},
                                                  {pas::ficheB, pas::tout},
                                                  {pas::ficheA, pas::ficheB},
                                                  {pas::ficheB, pas::ficheA}};
    enum class pose { aPuisB, bPuisA, ancienne };
    const auto enclair = [](pose p) {
        return p == pose::aPuisB ? "A puis B" : p == pose::bPuisA ? "B puis A" : "ancienne forme";
    };
    for (const auto& paire : paires) {
        const Jeu a{paire.jeu, paire.a, false, 0};
        const Jeu b{paire.jeu, paire.b, false, 0};
        std::map<std::string, std::optional<std::string>> origine;
        for (const auto& f : paire.fichiers) {
            const fs::path chemin = cheminFixtureJeu(pc(), f);
            fs::create_directories(chemin.parent_path());
            if (!fs::exists(chemin) && f.ends_with("settings.xml")) {
                fs::copy_file(cheminFixtureJeu(pc(), gta + "GTA V/settings.xml"), chemin);
            }
            origine[f] = lireFichier(chemin.string());
        }
        for (const auto p : {pose::aPuisB, pose::bPuisA, pose::ancienne}) {
            for (std::size_t o = 0; o < ordres.size(); ++o) {
                const std::string cas =
                    std::string(paire.jeu) + " / " + enclair(p) + " / ordre " + std::to_string(o);
                for (const auto& f : paire.fichiers) {
                    const fs::path chemin = cheminFixtureJeu(pc(), f);
                    fs::remove(chemin);
                    if (origine[f]) std::ofstream(chemin, std::ios::binary) << *origine[f];
                }
                EXPECT_TRUE(optimiserUnJeu(p == pose::bPuisA ? b : a, true).empty()) << cas;
                if (p == pose::ancienne) {
                    json copie = json::object();
                    for (const auto& f : recetteDuJeu(b)->fichiers()) {
                        copie[f] = encoderContenu(*plateforme().fichiers->lire(f));
                    }
                    ASSERT_FALSE(sauvegarderJson("jeu-gfx:" + cleChemin(b.Chemin), copie));
                }
                EXPECT_TRUE(optimiserUnJeu(p == pose::bPuisA ? a : b, true).empty()) << cas;
                for (const auto etape : ordres[o]) {
                    if (etape == pas::tout) {
                        toutAnnuler();
                        image();
                        cliquerZone("modale1");
                        attendreTache();
                        EXPECT_FALSE(ui.toastErreur) << cas << " : " << ui.texteToast;
                    } else {
                        EXPECT_TRUE(optimiserUnJeu(etape == pas::ficheA ? a : b, false).empty())
                            << cas;
                    }
                }
                for (const auto& f : paire.fichiers) {
                    EXPECT_EQ(lireFichier(cheminFixtureJeu(pc(), f)), origine[f])
                        << cas << " " << f;
                }
                EXPECT_EQ(sauvegardesJeux(), std::vector<std::string>{}) << cas;
                for (const auto& id : sauvegardesJeux()) supprimerSauvegarde(id);
            }
        }
    }
}

TEST_F(Actions, ToutDejaActif) {
    for (auto& i : infosAffichees) i.Actif = true;
    optimiserMaintenant();
    EXPECT_FALSE(ui.modaleCourante);
    EXPECT_EQ(ui.texteToast, "Toutes les optimisations recommandées sont déjà actives.");
}

TEST_F(Actions, Resumes) {
    const struct {
        int n;
        std::vector<std::string> problemes;
        std::string toast;
        bool erreur;
    } cas[] = {
        {0, {}, "0 un.", false},
        {1, {}, "1 un.", false},
        {3, {}, "3 plusieurs.", false},
        {2, {"• A : x", "• B : y"}, "2 plusieurs. Problèmes :\n• A : x\n• B : y", true},
    };
    for (const auto& c : cas) {
        resumer(c.n, c.problemes, "un", "plusieurs");
        EXPECT_EQ(ui.texteToast, c.toast);
        EXPECT_EQ(ui.toastErreur, c.erreur);
    }
}

TEST_F(Actions, Redemarrage) {
    redemarrer();
    ASSERT_TRUE(ui.modaleCourante);
    image();
    cliquerZone("modale1");
    EXPECT_EQ(ui.texteToast, "Redémarrage dans 5 secondes…");
    EXPECT_EQ(pc().etatOutils()["outils"]["shutdown"]["demandes"],
              json::array({json::array({"/r", "/t", "5"})}));
}
