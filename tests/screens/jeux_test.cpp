// The games page and the game sheet on the recording surface: the tile grid and the sheet's
// geometry, apply all and undo all of one game, a list replaced under an open sheet or a
// stale click, optimise-all naming the games that failed, adding a game by hand, and a
// cover's crop.
#include "screens/jeux.h"
#include "attente.h"

#include "core/chemin_windows.h"
#include "core/donnees.h"
#include "fichiers_relais.h"
#include "games/jeux.h"
#include "games/jeuximages.h"
#include "games/recherchejeux.h"
#include "games/reglages_jeu.h"
#include "interface/pages.h"
#include "interface/ui_soutien.h"
#include "jeux_demo.h"
#include "lire_fichier.h"
#include "plateforme/plateforme.h"
#include "programme/jeux.h"
#include "screens/couverture.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {
namespace fs = std::filesystem;
constexpr int pageDesJeux = 2;
const std::string steamCommun = "C:\\Program Files (x86)\\Steam\\steamapps\\common\\";
const std::string cfgGMod = "C/Program Files (x86)/Steam/steamapps/common/GarrysMod/garrysmod/cfg";

// The files service, counting the calls made on the thread that built it.
class FichiersDuFil : public FichiersRelais {
  public:
    explicit FichiersDuFil(std::unique_ptr<ServiceFichiers> cible)
        : FichiersRelais(*cible), cible_(std::move(cible)) {}
    bool existe(const std::string& c) override {
        noter();
        return FichiersRelais::existe(c);
    }
    Resultat<std::string> lire(const std::string& c) override {
        noter();
        return FichiersRelais::lire(c);
    }
    Resultat<std::vector<EntreeDossier>> lister(const std::string& c) override {
        noter();
        return FichiersRelais::lister(c);
    }
    std::optional<EntreeDossier> decrire(const std::string& c) override {
        noter();
        return FichiersRelais::decrire(c);
    }

    std::atomic<int> surLeFil{0};

  private:
    void noter() {
        if (std::this_thread::get_id() == fil_) ++surLeFil;
    }
    std::unique_ptr<ServiceFichiers> cible_;
    std::thread::id fil_ = std::this_thread::get_id();
};

// Files that fail by throwing, as a worker meets them, once armed: the test's own thread (the
// interface thread) is spared.
class FichiersQuiCassent : public FichiersRelais {
  public:
    explicit FichiersQuiCassent(ServiceFichiers& cible) : FichiersRelais(cible) {}
    std::atomic<bool> arme = false;
    Resultat<std::vector<EntreeDossier>> lister(const std::string& dossier) override {
        casser();
        return FichiersRelais::lister(dossier);
    }
    std::optional<EntreeDossier> decrire(const std::string& chemin) override {
        casser();
        return FichiersRelais::decrire(chemin);
    }
    std::vector<std::string> disquesFixes() override {
        casser();
        return FichiersRelais::disquesFixes();
    }

  private:
    void casser() const {
        if (arme && std::this_thread::get_id() != interface_) {
            throw std::runtime_error("disque arraché");
        }
    }
    std::thread::id interface_ = std::this_thread::get_id();
};

class PageJeux : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        ASSERT_FALSE(installerJeuxDemo(pc()));
        chargerDonneesIci();
        creerFenetre();
        echelle = 1;
        // The disk search is the engine's to test: no page test starts it.
        premiereRechercheDuLancement();
        jeuxAffiches = {};
        fiche = {};
        jaquettes().oublier();
        allerPage(pageDesJeux);
    }
    void TearDown() override {
        while (fiche.lecture || !jaquettes().auRepos()) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        jeuxAffiches = {};
        fiche = {};
        TestUI::TearDown();
    }

    void chargerDemo() { remplacerJeux(lireJeux()); }
    const Jeu& jeu(const std::string& exe) {
        for (const auto& j : jeuxAffiches.jeux) {
            if (j.exe() == exe) return j;
        }
        ADD_FAILURE() << exe;
        return jeuxAffiches.jeux.front();
    }
    // The queue drained until `fait`, for as long as a loaded machine may need.
    bool fileVideeQuand(const std::function<bool()>& fait) {
        ::attendreQue([&] {
            viderFileUI();
            return fait();
        });
        viderFileUI();
        return fait();
    }
    void attendreFiche() {
        while (fiche.lecture) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        viderFileUI();
    }
    const zone* zoneDe(const std::string& id) const {
        for (const auto& z : ui.zones) {
            if (z.id == id) return &z;
        }
        return nullptr;
    }
    static bool ligneDeFichier(const SurfaceEnregistree& s) {
        const auto textes = s.textes();
        return std::any_of(textes.begin(), textes.end(), [](const std::string& t) {
            return t.starts_with("Fichier de réglages modifié (le jeu doit être fermé) : ");
        });
    }
    bool actif(const Jeu& j, int type) {
        return reglageJeu(j.Nom, j.Chemin, j.Perso, j.AppID, type)->EstActif();
    }
};
}  // namespace

TEST_F(PageJeux, GrilleDesTuiles) {
    std::vector<Jeu> jeux;
    for (int i = 0; i < 12; ++i) {
        jeux.push_back(
            {"Jeu " + std::to_string(i), "C:\\Jeux\\J" + std::to_string(i) + ".exe", false, 0});
    }
    std::vector<EtatJeu> etats(jeux.size());
    etats[1].actif = {true, true, true};
    etats[2].actif = {true, true, false};
    remplacerJeux({numeroterLecture(), jeux, etats});
    const auto& s = image();
    EXPECT_TRUE(s.texteDessine("MES JEUX (12)"));
    const zone* premiere = zoneDe("jeu:c:\\jeux\\j0.exe");
    const zone* septieme = zoneDe("jeu:c:\\jeux\\j6.exe");
    ASSERT_TRUE(premiere && septieme);
    EXPECT_FLOAT_EQ(premiere->x, 116);
    EXPECT_FLOAT_EQ(premiere->y, 136);
    EXPECT_FLOAT_EQ(premiere->w, 218.4F);
    EXPECT_FLOAT_EQ(premiere->h, 371.6F);
    EXPECT_FLOAT_EQ(septieme->x, 116 + 238.4F);
    EXPECT_FLOAT_EQ(septieme->y, 136 + 391.6F);
    EXPECT_FALSE(zoneDe("jeu:c:\\jeux\\j10.exe")) << "hors de la bande visible";
    EXPECT_NEAR(ui.hauteurContenu[pageDesJeux], 3 * 391.6F + 10, 0.01);
    const auto textes = s.textes();
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "Optimisé"), 1);
    const auto& ops = s.operations();
    const auto nom = std::find_if(ops.begin(), ops.end(), [](const OperationDessin& op) {
        return op.texte == "Jeu 0" && op.police.taille == 13.5F;
    });
    ASSERT_NE(nom, ops.end()) << "le nom sous la tuile";
    EXPECT_FLOAT_EQ(nom->rect.y, 136 + 327.6F + 10);
    EXPECT_TRUE(s.texteDessine("J")) << "la lettre de la tuile sans jaquette";
    EXPECT_TRUE(aZone("jeuxTous"));

    remplacerJeux({numeroterLecture(), {}, {}});
    EXPECT_TRUE(image().texteDessine(
        "Aucun jeu trouvé automatiquement. Ajoute-le avec « Ajouter un jeu »."));
    EXPECT_FALSE(aZone("jeuxTous")) << "rien à optimiser";
}

TEST_F(PageJeux, FicheAppliquerPuisToutRemettre) {
    chargerDemo();
    const Jeu apex = jeu("r5apex.exe");
    const auto registreAvant = pc().registre().exporter();
    const auto fichier =
        cheminFixtureJeu(pc(), "%USERPROFILE%/Saved Games/Respawn/Apex/local/videoconfig.txt");
    const auto contenuAvant = lireFichier(fichier);
    image();
    cliquerZone("jeu:" + cleChemin(apex.Chemin));
    auto s = image();
    EXPECT_TRUE(s.texteDessine("Lecture…"));
    EXPECT_FALSE(aZone("jeuOptimiser") || aZone("jeuAnnuler")) << "état inconnu";
    attendreFiche();
    s = image();
    EXPECT_TRUE(s.texteDessine("0 / 4 optimisations actives"));
    const zone* cartes[4] = {zoneDe("jeuOpt:0"), zoneDe("jeuOpt:1"), zoneDe("jeuOpt:2"),
                             zoneDe("jeuOpt:3")};
    ASSERT_TRUE(cartes[0] && cartes[1] && cartes[2] && cartes[3]);
    EXPECT_FLOAT_EQ(cartes[1]->x - cartes[0]->x, 596);
    EXPECT_FLOAT_EQ(cartes[2]->y - cartes[0]->y, 136);
    EXPECT_FLOAT_EQ(cartes[3]->x, cartes[1]->x);
    EXPECT_FLOAT_EQ(cartes[0]->w, 576);
    EXPECT_FLOAT_EQ(cartes[0]->h, 116);
    EXPECT_TRUE(s.texteDessine("Réglages graphiques au minimum"));
    const auto textes = s.textes();
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(),
                            [](const std::string& t) {
                                return t.starts_with(
                                    "Fichier de réglages modifié (le jeu doit être fermé) : ");
                            }),
              1);
    EXPECT_FALSE(aZone("jeuAnnuler")) << "rien d'actif";

    cliquerZone("jeuOptimiser");
    attendreTache();
    EXPECT_EQ(ui.texteToast, apex.Nom + " est optimisé. Relance le jeu pour en profiter.");
    attendreFiche();
    s = image();
    EXPECT_TRUE(s.texteDessine("4 / 4 optimisations actives"));
    EXPECT_FALSE(aZone("jeuOptimiser")) << "tout est actif";
    EXPECT_NE(lireFichier(fichier), contenuAvant);

    cliquerZone("jeuAnnuler");
    attendreTache();
    EXPECT_EQ(ui.texteToast, apex.Nom + " : tout est remis comme avant.");
    attendreFiche();
    EXPECT_TRUE(image().texteDessine("0 / 4 optimisations actives"));
    EXPECT_EQ(pc().registre().exporter(), registreAvant);
    EXPECT_EQ(lireFichier(fichier), contenuAvant);

    cliquerZone("jeuOpt:2");
    attendreTache();
    attendreFiche();
    EXPECT_TRUE(actif(apex, 2)) << "un seul réglage basculé";
    EXPECT_FALSE(actif(apex, 0));

    allerPage(pageDesJeux);
    EXPECT_TRUE(fiche.ouverte.chemin.empty()) << "le menu referme la fiche";
}

TEST_F(PageJeux, FicheSansRecette) {
    chargerDemo();
    const Jeu rust = jeu("rustclient.exe");
    ouvrirFiche(refDe(rust));
    attendreFiche();
    const auto& s = image();
    EXPECT_TRUE(s.texteDessine("0 / 3 optimisations actives"));
    EXPECT_TRUE(aZone("jeuOpt:2"));
    EXPECT_FALSE(aZone("jeuOpt:3"));
    EXPECT_TRUE(
        s.texteDessine("Réglages graphiques : pas encore disponibles pour ce jeu, aucun "
                       "fichier du jeu n'est touché."));
    EXPECT_TRUE(s.texteDessine(rust.Nom));
}

// A sheet shows nothing of the game opened before it, and counts the settings its reading
// found: a recipe that appears between two readings (the game's folder made since) is counted.
TEST_F(PageJeux, FicheDUnAutreJeuEtRecetteApparue) {
    chargerDemo();
    ouvrirFiche(refDe(jeu("r5apex.exe")));
    attendreFiche();
    EXPECT_TRUE(ligneDeFichier(image()));
    ouvrirFiche(refDe(jeu("cs2.exe")));
    const auto& s = image();
    EXPECT_TRUE(s.texteDessine("Lecture…"));
    EXPECT_FALSE(ligneDeFichier(s)) << "le fichier d'Apex";
    EXPECT_FALSE(aZone("jeuOpt:3"));
    attendreFiche();
    EXPECT_TRUE(image().texteDessine("0 / 4 optimisations actives"));

    const fs::path cfg = cheminFixtureJeu(pc(), cfgGMod);
    const fs::path ailleurs = cfg.parent_path() / "cfg-ailleurs";
    fs::rename(cfg, ailleurs);
    const Jeu gmod{"Garry's Mod", steamCommun + "GarrysMod\\bin\\win64\\gmod.exe", false, 0};
    remplacerJeux({numeroterLecture(), {gmod}, etatJeux({gmod})});
    ouvrirFiche(refDe(gmod));
    attendreFiche();
    EXPECT_TRUE(image().texteDessine("0 / 3 optimisations actives"));
    fs::rename(ailleurs, cfg);
    cliquerZone("jeuOpt:0");
    attendreTache();
    attendreFiche();
    const auto& apres = image();
    EXPECT_TRUE(apres.texteDessine("1 / 4 optimisations actives"));
    EXPECT_TRUE(aZone("jeuOpt:3"));
    EXPECT_TRUE(ligneDeFichier(apres));
}

// Opening a sheet looks nothing up on the interface thread: the recipe of Garry's Mod walks
// the game's folders, and a slow drive would freeze the window.
TEST_F(PageJeux, RecetteLueHorsDuFilDeLInterface) {
    auto espion = std::make_unique<FichiersDuFil>(std::move(plateforme().fichiers));
    auto* fichiers = espion.get();
    plateforme().fichiers = std::move(espion);
    const Jeu gmod{"Garry's Mod", steamCommun + "GarrysMod\\hl2.exe", false, 0};
    remplacerJeux({numeroterLecture(), {gmod}, etatJeux({gmod})});
    const int avant = fichiers->surLeFil;
    ouvrirFiche(refDe(gmod));
    EXPECT_EQ(fichiers->surLeFil - avant, 0);
    attendreFiche();
    EXPECT_TRUE(image().texteDessine("0 / 4 optimisations actives"));
}

TEST_F(PageJeux, ListeRemplaceeSousUneFicheOuverte) {
    chargerDemo();
    ASSERT_GE(jeuxAffiches.jeux.size(), 3U);
    auto jeux = jeuxAffiches.jeux;
    const Jeu a = jeux[0];
    const Jeu b = jeux[1];

    // A stale tile: the click was registered on the list before it was replaced.
    image();
    std::swap(jeux[0], jeux[1]);
    remplacerJeux({numeroterLecture(), jeux, etatJeux(jeux)});
    cliquerZone("jeu:" + cleChemin(a.Chemin));
    EXPECT_TRUE(fiche.ouverte.chemin.empty()) << "clic d'une liste remplacée";
    image();
    cliquerZone("jeu:" + cleChemin(a.Chemin));
    EXPECT_EQ(fiche.ouverte.chemin, cleChemin(a.Chemin));
    attendreFiche();
    image();

    // The sheet's buttons of the frame drawn before the list changed again.
    std::swap(jeux[0], jeux[1]);
    remplacerJeux({numeroterLecture(), jeux, etatJeux(jeux)});
    cliquerZone("jeuOptimiser");
    cliquerZone("jeuOpt:0");
    EXPECT_FALSE(ui.occupe) << "aucun jeu visé par un clic périmé";
    attendreFiche();
    const auto& s = image();
    EXPECT_TRUE(s.texteDessine(a.Nom)) << "la fiche suit son jeu";
    cliquerZone("jeuOptimiser");
    attendreTache();
    EXPECT_TRUE(actif(a, 1));
    EXPECT_FALSE(actif(b, 1)) << "l'autre jeu n'est pas touché";

    // Its game gone, the sheet closes.
    jeux.erase(
        std::find_if(jeux.begin(), jeux.end(), [&](const Jeu& j) { return j.Chemin == a.Chemin; }));
    remplacerJeux({numeroterLecture(), jeux, etatJeux(jeux)});
    EXPECT_TRUE(fiche.ouverte.chemin.empty());
}

TEST_F(PageJeux, OptimiserTousNommeLesEchecs) {
    chargerDemo();
    fs::remove(cheminFixtureJeu(
        pc(), "%LOCALAPPDATA%/FortniteGame/Saved/Config/WindowsClient/GameUserSettings.ini"));
    pc().processus().definirProcessus({"r5apex.exe"});
    const auto fichierApex =
        cheminFixtureJeu(pc(), "%USERPROFILE%/Saved Games/Respawn/Apex/local/videoconfig.txt");
    const auto apexAvant = lireFichier(fichierApex);
    const Jeu fortnite = jeu("fortniteclient-win64-shipping.exe");
    const Jeu rust = jeu("rustclient.exe");
    image();
    cliquerZone("jeuxTous");
    attendreTache();
    EXPECT_TRUE(ui.toastErreur);
    // The other edition shares the open one's files: it waits for the same close.
    EXPECT_EQ(ui.texteToast,
              "Jeux optimisés. Ferme " + jeu("r5apex.exe").Nom + ", " + jeu("r5apex_dx12.exe").Nom +
                  " puis recommence pour ses réglages graphiques. Pas entièrement optimisés : " +
                  fortnite.Nom + ". Ouvre leur fiche pour voir pourquoi.");
    EXPECT_EQ(lireFichier(fichierApex), apexAvant);
    EXPECT_TRUE(actif(fortnite, 0)) << "ses réglages Windows sont faits";
    EXPECT_TRUE(actif(rust, 0) && actif(rust, 1) && actif(rust, 2));
    const auto textes = image().textes();
    EXPECT_GE(std::count(textes.begin(), textes.end(), "Optimisé"), 1);

    pc().processus().definirProcessus({});
    cliquerZone("jeuxTous");
    attendreTache();
    EXPECT_EQ(ui.texteToast, "Pas entièrement optimisés : " + fortnite.Nom +
                                 ". Ouvre leur fiche pour voir pourquoi.");
}

TEST_F(PageJeux, AjouterUnJeuALaMain) {
    chargerDemo();
    const auto avant = jeuxAffiches.jeux.size();
    const fs::path exe = cheminFixtureJeu(pc(), "C/Jeux/MonJeu.EXE");
    fs::create_directories(exe.parent_path());
    std::ofstream(exe) << "MZ";
    pc().shell().definirFichierChoisi("C:\\Jeux\\MonJeu.EXE");
    image();
    cliquerZone("ajoutJeu");
    attendreTache();
    ASSERT_EQ(jeuxAffiches.jeux.size(), avant + 1);
    EXPECT_EQ(jeuxAffiches.jeux.back().Nom, "MonJeu");
    EXPECT_TRUE(jeuxAffiches.jeux.back().Perso);
    const auto dialogue = pc().shell().dialoguesFichier().back();
    EXPECT_EQ(dialogue.titre, "Choisis le .exe de ton jeu");
    EXPECT_EQ(dialogue.filtres, (std::vector<FiltreFichier>{{"Jeux (*.exe)", "*.exe"}}));

    // Refused with a word, never stored: detection would never show them.
    const std::pair<const char*, const char*> refuses[] = {
        {"C:\\Jeux\\notes.txt", "Choisis le fichier .exe du jeu."},
        {"C:\\jeu.exe",
         "Ce .exe est à la racine d'un disque ou d'un dossier de Windows : "
         "choisis celui du dossier du jeu."},
        {"C:\\Program Files\\jeu.exe",
         "Ce .exe est à la racine d'un disque ou d'un dossier de "
         "Windows : choisis celui du dossier du jeu."},
        {"C:\\Windows\\System32\\cmd.exe",
         "Ce .exe est à la racine d'un disque ou d'un dossier "
         "de Windows : choisis celui du dossier du jeu."},
        {"E:\\Partage\\svchost.exe", "Ce .exe est un programme de Windows, pas un jeu."},
        {"\\\\serveur\\partage\\jeu.exe", "Choisis un .exe sur un disque de ce PC."},
    };
    const auto stockes = jeuxPerso().size();
    for (const auto& [chemin, texte] : refuses) {
        pc().shell().definirFichierChoisi(chemin);
        cliquerZone("ajoutJeu");
        EXPECT_EQ(ui.texteToast, texte) << chemin;
        EXPECT_TRUE(ui.toastErreur);
        EXPECT_FALSE(ui.occupe);
        EXPECT_EQ(jeuxPerso().size(), stockes) << chemin;
    }

    // The data file refuses the write: the game shows for this run, and the user knows.
    const fs::path autre = cheminFixtureJeu(pc(), "C/Jeux/Autre/Autre.exe");
    fs::create_directories(autre.parent_path());
    std::ofstream(autre) << "MZ";
    pc().systeme().definirVariable("LOCALAPPDATA", dossier() + "/absent");
    pc().shell().definirFichierChoisi("C:\\Jeux\\Autre\\Autre.exe");
    cliquerZone("ajoutJeu");
    attendreTache();
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_TRUE(ui.texteToast.starts_with(
        "Le jeu est ajouté pour cette fois, mais n'a pas pu être enregistré : "))
        << ui.texteToast;
    EXPECT_EQ(jeuxAffiches.jeux.back().Nom, "Autre");
}

// Readings finish in any order: the list shown only ever moves to a later one.
TEST_F(PageJeux, UneListePlusAncienneNeRemplaceJamaisLaPlusRecente) {
    const auto ancienne = numeroterLecture();
    const Jeu recent{"Récent", "C:\\Jeux\\recent.exe", false, 0};
    ASSERT_TRUE(remplacerJeux({numeroterLecture(), {recent}, {}}));
    EXPECT_FALSE(remplacerJeux({ancienne, {{"Ancien", "C:\\Jeux\\ancien.exe", false, 0}}, {}}));
    ASSERT_EQ(jeuxAffiches.jeux.size(), 1u);
    EXPECT_EQ(jeuxAffiches.jeux[0].Nom, "Récent");
    EXPECT_TRUE(image().texteDessine("MES JEUX (1)"));

    // The page's load starts after a search began its own reading: the search's older list
    // arrives last and is dropped.
    const auto deLaRecherche = numeroterLecture();
    chargerJeux();
    attendreTache();
    const auto charges = jeuxAffiches.jeux.size();
    EXPECT_FALSE(remplacerJeux({deLaRecherche, {recent}, {}}));
    EXPECT_EQ(jeuxAffiches.jeux.size(), charges);
}

// A worker that throws leaves no flag behind: the spinner stops, later readings run.
TEST_F(PageJeux, UnTravailleurQuiPlanteNeLaisseAucunDrapeau) {
    chargerDemo();
    const Jeu apex = jeu("r5apex.exe");
    auto cassants = std::make_unique<FichiersQuiCassent>(pc().fichiers());
    auto& fichiers = *cassants;
    plateforme().fichiers = std::move(cassants);
    fichiers.arme = true;

    lancerRechercheJeux();
    EXPECT_TRUE(image().texteDessine("Recherche de tous tes jeux sur le PC…"));
    EXPECT_TRUE(fileVideeQuand([] { return !jeuxAffiches.recherche; }));
    EXPECT_EQ(ui.texteToast, "Erreur inattendue : disque arraché");
    EXPECT_FALSE(image().texteDessine("Recherche de tous tes jeux sur le PC…"));

    ui.texteToast.clear();
    ouvrirFiche(refDe(apex));
    EXPECT_TRUE(fileVideeQuand([] { return !fiche.lecture; }));
    EXPECT_EQ(ui.texteToast, "Erreur inattendue : disque arraché");
    fichiers.arme = false;
    lireEtatFiche(fiche.ouverte);
    attendreFiche();
    EXPECT_TRUE(image().texteDessine("0 / 4 optimisations actives"));
}

// The search's list that the data file refused: shown for this run, and told.
TEST_F(PageJeux, RechercheNonEnregistree) {
    pc().systeme().definirVariable("LOCALAPPDATA", dossier() + "/absent");
    lancerRechercheJeux();
    EXPECT_TRUE(fileVideeQuand([] { return !jeuxAffiches.recherche; }));
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_TRUE(ui.texteToast.starts_with("Les jeux trouvés n'ont pas pu être enregistrés : "))
        << ui.texteToast;
    EXPECT_TRUE(jeuxAffiches.charge);
}

TEST_F(PageJeux, CouvertureRogneeAuCentre) {
    // A 600 × 900 portrait JPEG header, whole.
    const std::string octets = std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x03\x84\x02\x58", 11) +
                               std::string(10, '\x01') + "\xFF\xD9";
    const auto image = pc().graphique().chargerImage(Octets(octets.begin(), octets.end()));
    ASSERT_TRUE(image);
    SurfaceEnregistree toile;
    dessin d(toile);
    imageCouverture(d, image.get(), 10, 20, 100, 100, 14);
    const auto& ops = toile.operations();
    ASSERT_EQ(ops.size(), 3U);
    EXPECT_EQ(ops[0].genre, OperationDessin::Genre::clip);
    EXPECT_FLOAT_EQ(boiteChemin(ops[0].chemin).w, 100);
    EXPECT_EQ(ops[1].genre, OperationDessin::Genre::image);
    EXPECT_FLOAT_EQ(ops[1].rect.x, 10);
    EXPECT_FLOAT_EQ(ops[1].rect.w, 100);
    EXPECT_FLOAT_EQ(ops[1].rect.h, 150);
    EXPECT_FLOAT_EQ(ops[1].rect.y, 20 - 25) << "25 de chaque côté";
    EXPECT_EQ(ops[2].genre, OperationDessin::Genre::declip);
}
