// The home page: its states as the data it reads moves on, where each card leads, and the
// games reading it starts once per run.
#include "screens/accueil.h"

#include "core/texte.h"
#include "diagnostics/infos_pc.h"
#include "diagnostics/systeme.h"
#include "interface/langue.h"
#include "interface/modale.h"
#include "interface/region_vive.h"
#include "interface/toast.h"
#include "interface/ui_soutien.h"
#include "interface/utilisateur.h"
#include "programme/jeux.h"
#include "programme/verifications.h"
#include "settings/reglages.h"

namespace {
class PageAccueil : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        chargerDonneesIci();
        creerFenetre();
        echelle = 1;
        infosAffichees.clear();
        infosChargees = true;
        infosPC = {"Ryzen 7 7800X3D", 16, "NVIDIA GeForce RTX 4070", 32ULL << 30, "Windows 11"};
        mesures = {};
        infosDiag = {};
        // The figures are the test's: no tick samples over them.
        surSeconde(nullptr);
        allerPage(numeroPage::accueil);
    }
    void TearDown() override {
        infosAffichees.clear();
        infosChargees = false;
        infosPC = {};
        mesures = {};
        infosDiag = {};
        TestUI::TearDown();
    }

    // The cases that read a state keep the games reading out of the way.
    static void sansLectureJeux() {
        jeuxAffiches.lectureAccueil = true;
        jeuxAffiches.lectureAccueilFinie = true;
    }

    // `actifs` of `recommandes` recommended settings in force.
    static void score(int actifs, int recommandes) {
        infosAffichees.assign(static_cast<std::size_t>(recommandes), {});
        for (int i = 0; i < recommandes; ++i) {
            auto& info = infosAffichees[static_cast<std::size_t>(i)];
            info.Recommande = true;
            info.Actif = i < actifs;
        }
    }

    // Frames until the eased values have settled.
    SurfaceEnregistree& imageStable() {
        for (int i = 0; i < 40; ++i) image(0.05);
        return image(0.05);
    }

    bool dessine(const std::string& texte) { return surface.texteDessine(texte).has_value(); }
    long compte(const std::string& texte) {
        const auto t = surface.textes();
        return std::count(t.begin(), t.end(), texte);
    }
    // The top of the last text drawn so.
    float hautDe(const std::string& texte) {
        float y = -1;
        for (const auto& op : surface.operations()) {
            if (op.genre == OperationDessin::Genre::texte && op.texte == texte) y = op.rect.y;
        }
        return y;
    }

    void attendreLectureJeux() {
        while (!jeuxAffiches.lectureAccueilFinie) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        viderFileUI();
    }
};
}  // namespace

TEST_F(PageAccueil, AvantLePremierChargement) {
    sansLectureJeux();
    infosChargees = false;
    imageStable();
    EXPECT_TRUE(dessine("Analyse de ton PC…"));
    EXPECT_TRUE(dessine("ANALYSE…"));
    EXPECT_FALSE(aZone("accOptimiser"));
    EXPECT_TRUE(dessine("Bonjour "));
    EXPECT_TRUE(dessine("ALEX"));
}

TEST_F(PageAccueil, SelonLeScore) {
    sansLectureJeux();
    struct cas {
        int actifs;
        int recommandes;
        const char* phrase;
        const char* badge;
        bool bouton;
        const char* anneau;
    };
    const cas tous[] = {
        {0, 0, "Ton PC peut encore gagner des FPS.", "OPTIMISATION CONSEILLÉE", true, "0%"},
        {1, 2, "Ton PC est presque optimisé.", "PRESQUE OPTIMISÉ", true, "50%"},
        {849, 1000, "Ton PC est presque optimisé.", "PRESQUE OPTIMISÉ", true, "85%"},
        {17, 20, "Ton PC est optimisé pour le jeu.", "PC OPTIMISÉ", false, "85%"},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.phrase + std::to_string(c.actifs));
        score(c.actifs, c.recommandes);
        imageStable();
        EXPECT_TRUE(dessine(c.phrase));
        EXPECT_TRUE(dessine(c.badge));
        EXPECT_EQ(aZone("accOptimiser"), c.bouton);
        EXPECT_TRUE(dessine(c.anneau));
    }
}

TEST_F(PageAccueil, JaugesEtCarteGraphique) {
    sansLectureJeux();
    mesures.histCPU = {12, 37};
    mesures.histRAM = {50};
    mesures.memoireTotale = 16ULL << 30;
    mesures.memoireDisponible = 4ULL << 30;
    imageStable();
    EXPECT_TRUE(dessine("37%"));
    EXPECT_TRUE(dessine("50%"));
    EXPECT_TRUE(dessine("12,0 Go / 16,0 Go"));
    // No NVIDIA card: no figure, no arc over the track, the reason instead of the name.
    EXPECT_TRUE(dessine("—"));
    EXPECT_TRUE(dessine("Charge lisible avec une carte NVIDIA"));

    mesures.histGPU = {64};
    imageStable();
    EXPECT_TRUE(dessine("64%"));
    EXPECT_FALSE(dessine("Charge lisible avec une carte NVIDIA"));
    EXPECT_TRUE(dessine("NVIDIA GeForce RTX 4070"));
}

TEST_F(PageAccueil, UneCarteGraphiqueSansNomLaisseSaPlace) {
    sansLectureJeux();
    imageStable();
    const float avec = hautDe("32,0 Go de RAM");
    EXPECT_EQ(hautDe("NVIDIA GeForce RTX 4070"), 554);
    infosPC.GPU.clear();
    imageStable();
    EXPECT_EQ(hautDe("32,0 Go de RAM"), avec - 34);
    EXPECT_EQ(hautDe("Ryzen 7 7800X3D"), 520);
}

TEST_F(PageAccueil, Compteurs) {
    sansLectureJeux();
    score(0, 0);
    InfoReglage actifAnnulable;
    actifAnnulable.Actif = true;
    actifAnnulable.Annulable = true;
    InfoReglage actifSeul;
    actifSeul.Actif = true;
    InfoReglage annulableSeul;
    annulableSeul.Annulable = true;
    infosAffichees = {actifAnnulable, actifSeul, annulableSeul, actifAnnulable};
    mesures.histCPU = mesures.histRAM = mesures.histGPU = {10};
    image();
    EXPECT_TRUE(dessine("2"));
    EXPECT_EQ(compte("—"), 2);
    EXPECT_TRUE(dessine("Diagnostic à faire"));
    EXPECT_FALSE(dessine("Points à corriger"));

    // A snapshot on battery with the power saver on: findings to fix.
    infosDiag.Fait = true;
    infosDiag.PlanEco = true;
    infosDiag.Portable = true;
    infosDiag.SurBatterie = true;
    const auto verifs = verifications();
    const auto aCorriger =
        std::count_if(verifs.begin(), verifs.end(), [](const Verif& v) { return v.Etat != 0; });
    ASSERT_GT(aCorriger, 0);
    image();
    EXPECT_TRUE(dessine("Points à corriger"));
    EXPECT_TRUE(dessine(std::to_string(aCorriger)));

    // Games: one with a setting on, one with a backup only, one untouched.
    EtatJeu allume;
    allume.actif[1] = true;
    EtatJeu sauvegardeSeule;
    sauvegardeSeule.annulable[0] = true;
    jeuxAffiches.jeux.resize(3);
    jeuxAffiches.etats = {allume, sauvegardeSeule, {}};
    jeuxAffiches.charge = true;
    image();
    EXPECT_TRUE(dessine("1"));
    EXPECT_EQ(compte("—"), 0);
}

TEST_F(PageAccueil, ChaqueCarteMeneASaPage) {
    sansLectureJeux();
    const std::pair<const char*, int> liens[] = {
        {"accCompteurOPTIMISATIONS", numeroPage::optimisations},
        {"accCompteurDIAGNOSTIC", numeroPage::diagnostic},
        {"accCompteurJEUX", numeroPage::jeux},
        {"acc:Diagnostic", numeroPage::diagnostic},
        {"acc:Nettoyage", numeroPage::nettoyage},
        {"acc:Outils", numeroPage::outils},
    };
    for (const auto& [id, page] : liens) {
        allerPage(numeroPage::accueil);
        image();
        cliquerZone(id);
        EXPECT_EQ(ui.pageCourante, page) << id;
        image();
        attendreTache();
    }
}

TEST_F(PageAccueil, LeLienCommunauteResteLocalEnTest) {
    sansLectureJeux();
    pc().systeme().definirVariable("VELLUMTIDE_DISCORD", "http://127.0.0.1:9/invite");
    image();
    cliquerZone("acc:Discord");
    ASSERT_EQ(pc().shell().ouvertures().size(), 1u);
    EXPECT_EQ(pc().shell().ouvertures()[0].cible, "http://127.0.0.1:9/invite");
}

TEST_F(PageAccueil, LibelleDuCompte) {
    EXPECT_EQ(libelleDe("Alex Martin", "alex"), "Alex");
    EXPECT_EQ(libelleDe("  Élodie  ", "elo"), "Élodie");
    EXPECT_EQ(libelleDe("", "alex"), "alex");
    EXPECT_EQ(libelleDe("", ""), "");
}

// The page reads the games once per run, however often it is drawn.
TEST_F(PageAccueil, LesJeuxSontLusUneFoisParLancement) {
    const auto avant = numeroterLecture();
    image();
    image();
    attendreLectureJeux();
    EXPECT_TRUE(jeuxAffiches.charge);
    EXPECT_FALSE(ui.occupe);
    jeuxAffiches.charge = false;
    image();
    image();
    EXPECT_EQ(numeroterLecture(), avant + 2);
}

TEST_F(PageAccueil, JamaisApresLaPageDesJeux) {
    allerPage(numeroPage::jeux);
    image();
    attendreTache();
    ASSERT_TRUE(jeuxAffiches.charge);
    allerPage(numeroPage::accueil);
    image();
    EXPECT_FALSE(jeuxAffiches.lectureAccueil);
}

// A list shown while the page's reading ran stays, even one whose reading began earlier (the
// disk search stores its finds before it reads the list again).
TEST_F(PageAccueil, UneListeArriveeEntreTempsReste) {
    const auto deLaRecherche = numeroterLecture();
    image();
    ASSERT_TRUE(jeuxAffiches.lectureAccueil);
    const Jeu trouve{"Trouvé", "C:\\Jeux\\trouve.exe", false, 0};
    ASSERT_TRUE(remplacerJeux({deLaRecherche, {trouve}, {}}));
    attendreLectureJeux();
    ASSERT_EQ(jeuxAffiches.jeux.size(), 1u);
    EXPECT_EQ(jeuxAffiches.jeux[0].Nom, "Trouvé");
}

// Each text is translated once: a label already in English is not read again as French.
TEST_F(PageAccueil, EnAnglais) {
    sansLectureJeux();
    changerLangue();
    image();
    EXPECT_TRUE(dessine("Hello "));
    EXPECT_TRUE(dessine("!"));
    EXPECT_TRUE(dessine("DIAGNOSTICS  →"));
    EXPECT_TRUE(dessine("Diagnostics to run"));
    EXPECT_TRUE(dessine("Load readable with an NVIDIA card"));
    EXPECT_TRUE(dessine("OPTIMIZATION ADVISED"));
    changerLangue();
}

// The account's name is drawn as the account gives it, in the greeting and in the menu foot:
// translated, a name that is also a phrase of the interface would come out as another word.
TEST_F(PageAccueil, LeNomDuCompteNEstJamaisTraduit) {
    sansLectureJeux();
    changerLangue();
    ui.menuSurvole = true;
    for (const std::string nom : {"Jeux", "Nettoyage", "Langue"}) {
        SCOPED_TRACE(nom);
        ASSERT_NE(tr(nom), nom) << "the name must be one the table knows";
        pc().systeme().definirCompte(nom + " Martin", "alex");
        lireLibelleUtilisateur();
        imageStable();
        EXPECT_TRUE(dessine(majuscules(nom)));
        EXPECT_TRUE(dessine(nom));
        EXPECT_TRUE(dessine(nom.substr(0, 1)));
    }
    changerLangue();
}

// The open menu in English: each entry's label is translated once. Translated again as it
// was drawn, "DIAGNOSTICS" read as "DIAGNOSTIC" plus an S became "DIAGNOSTICSS".
TEST_F(PageAccueil, LeMenuTraduitChaqueEntreeUneFois) {
    sansLectureJeux();
    changerLangue();
    ui.menuSurvole = true;
    imageStable();
    for (const auto& page : pages) {
        EXPECT_TRUE(dessine(majuscules(tr(page.libelle)))) << page.libelle;
    }
    changerLangue();
}

namespace {
// The usage card, where a frame that only moves the gauges may draw.
constexpr Rect carteUtilisation{116, 340, 826, 300};

class JaugesSeules : public PageAccueil {
  protected:
    void SetUp() override {
        PageAccueil::SetUp();
        sansLectureJeux();
        mesures.memoireTotale = 16ULL << 30;
        mesures.memoireDisponible = 8ULL << 30;
        mesures.histCPU = {20};
        mesures.histRAM = {50};
        mesures.histGPU = {10};
        imageStable();
    }

    // The frame the window composes next: the part alone when the interface allows it.
    SurfaceEnregistree& imageFenetre() {
        temps += 0.016;
        surface.effacer();
        if (regionSeuleAPeindre()) {
            peindreRegionSeule(surface);
        } else {
            peindreCadre(surface);
        }
        apresPeinture();
        return surface;
    }

    // A new processor figure, as the tick reads it.
    static void chargeProcesseur(float v) {
        mesures.histCPU.push_back(v);
        seconde();
    }

    // Every drawing and clip of the last frame lies inside the card.
    bool toutDansLaCarte() const {
        const auto& ops = surface.operations();
        return !ops.empty() && std::all_of(ops.begin(), ops.end(), [](const OperationDessin& op) {
            if (op.genre == OperationDessin::Genre::declip) return true;
            const bool chemin = op.genre == OperationDessin::Genre::remplissage ||
                                op.genre == OperationDessin::Genre::trait;
            const Rect r = chemin ? boiteChemin(op.chemin) : op.rect;
            const Rect& c = carteUtilisation;
            return r.x >= c.x && r.y >= c.y && r.x + r.w <= c.x + c.w && r.y + r.h <= c.y + c.h;
        });
    }
};
}  // namespace

// While only the gauges move, each frame draws inside their card alone, and only the gauge
// whose figure moved, until it settles; the rest of the page, its zones and its timer stay
// as the last full frame left them.
TEST_F(JaugesSeules, SeuleLaCarteDesJaugesEstRedessinee) {
    const auto zones = idsDesZones();
    const int avant = pc().fenetre().invalidations();
    chargeProcesseur(80);
    EXPECT_EQ(pc().fenetre().invalidations(), avant + 1);
    const auto pixels = pc().fenetre().pixelsInvalides();
    ASSERT_TRUE(pixels) << "only the gauge's pixels reach the window";
    EXPECT_GE(pixels->x, carteUtilisation.x);
    EXPECT_LE(pixels->x + pixels->w, carteUtilisation.x + carteUtilisation.w / 3);
    int images = 0;
    do {
        ASSERT_TRUE(regionSeuleAPeindre()) << "image " << images;
        imageFenetre();
        ++images;
        EXPECT_TRUE(toutDansLaCarte()) << "image " << images;
        EXPECT_EQ(surface.operations().front().genre, OperationDessin::Genre::clip);
        EXPECT_TRUE(dessine("PROCESSEUR"));
        EXPECT_FALSE(dessine("MÉMOIRE")) << "a still gauge is not drawn again";
    } while (ui.animEnCours && images < 200);
    EXPECT_GT(images, 2) << "the gauge eased over several frames";
    EXPECT_TRUE(dessine("80%"));
    EXPECT_EQ(idsDesZones(), zones);
    EXPECT_TRUE(pc().fenetre().minuterie());

    // The memory's caption follows its own reading, which brings its gauge alone.
    mesures.memoireDisponible = 4ULL << 30;
    seconde();
    imageFenetre();
    EXPECT_TRUE(toutDansLaCarte());
    EXPECT_TRUE(dessine("12,0 Go / 16,0 Go"));
    EXPECT_FALSE(dessine("PROCESSEUR"));
}

// Anything else that changes, moves or lies over the card gives a full frame, even when the
// gauges move in it too; once it has settled, the gauges go alone again.
TEST_F(JaugesSeules, ToutAutreChangementDonneUneImageEntiere) {
    struct changement {
        const char* nom;
        std::function<void()> faire;
        std::function<void()> defaire;
    };
    const changement tous[] = {
        {"survol d'un compteur", [] { sourisBouge(300, 268, false); },
         [] { sourisBouge(700, 820, false); }},
        {"compteur qui change",
         [] {
             score(1, 2);
             infosAffichees[0].Annulable = true;
             redessiner();
         },
         [] {}},
        {"toast", [] { toast("« Réglage » activé.", false); }, [] { ui.texteToast.clear(); }},
        {"menu", [] { sourisBouge(40, 400, false); }, [] { sourisBouge(700, 820, false); }},
        {"dialogue",
         [] {
             ouvrirModale(false, "Titre", "Texte", 0xE946, 0xFFA78BFA,
                          {{"OK", true, false, {}, true}});
         },
         [] { fermerModale(); }},
        {"une page qui défile", [] { ui.pageDefilable[numeroPage::accueil] = true; },
         [] { ui.pageDefilable.erase(numeroPage::accueil); }},
        {"une lecture hors de la carte",
         [] {
             static int lectures = 0;
             vivant([] { return static_cast<double>(++lectures); });
         },
         [] {}},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        c.faire();
        chargeProcesseur(static_cast<float>(60 + mesures.histCPU.size()));
        imageFenetre();
        EXPECT_FALSE(toutDansLaCarte());
        EXPECT_TRUE(dessine("Bonjour ")) << "the greeting is drawn again";
        c.defaire();
        redessiner();
        imageStable();
        chargeProcesseur(15);
        imageFenetre();
        EXPECT_TRUE(toutDansLaCarte()) << "alone again once settled";
        imageStable();
    }
}

// A card whose readings stop (a driver reset) after a 0 % shows "—" at the next tick, and its
// caption says why.
TEST_F(JaugesSeules, UneChargeQuiDisparaitApresZeroPourcent) {
    mesures.histGPU = {0};
    redessiner();
    imageStable();
    ASSERT_TRUE(dessine("NVIDIA GeForce RTX 4070"));
    mesures.histGPU.clear();
    seconde();
    imageFenetre();
    EXPECT_TRUE(dessine("—"));
    EXPECT_TRUE(dessine("Charge lisible avec une carte NVIDIA"));
    EXPECT_TRUE(toutDansLaCarte());
}
