// The scroll cache and the frozen page, on the simulated window's recording buffers: which
// kind of frame is composed, when the cache is drawn again, what scroll frames leave live
// (zones, fields, hover), what stays still under the menu, the busy spinner, a toast or a
// dialog, and the memory cap.
#include "interface/cache_defilement.h"
#include "interface/champs.h"
#include "interface/figer.h"
#include "interface/menu.h"
#include "interface/modale.h"
#include "interface/toast.h"
#include "screens/optimisations.h"
#include "settings/reglages.h"
#include "ui_soutien.h"

namespace {
constexpr int pageOptims = numeroPage::optimisations;
constexpr int ongletDuReseau = 2;

class CacheDefilement : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        creerFenetre();
        echelle = 1;
        tampons().definirTaille(1320, 840);
        optimisations = {};
        // Enough cards for several screens, then the network card and its field.
        for (int i = 0; i < 30; ++i) {
            InfoReglage info;
            info.ID = "r" + std::to_string(i);
            info.Nom = "Réglage " + std::to_string(i);
            info.Description = "Une ligne de description";
            info.Categorie = "reseau";
            infosAffichees.push_back(info);
        }
        infosChargees = true;
        allerPage(pageOptims);
        choisirOnglet(ongletDuReseau);
        jusquAuRepos();
    }

    void TearDown() override {
        infosAffichees.clear();
        infosChargees = false;
        optimisations = {};
        TestUI::TearDown();
    }

    CompositionEnregistree& tampons() { return pc().fenetre().tampons(); }

    // One frame as the window composes it.
    void imageFenetre(double ecart = 0.016) {
        temps += ecart;
        peindreImage(tampons());
        apresPeinture();
    }

    // Frames while something moves, then the one an invalidation would bring.
    void jusquAuRepos() {
        imageFenetre();
        for (int i = 0; i < 400 && ui.animEnCours; ++i) imageFenetre();
    }

    void defiler(int crans) {
        sourisMolette(-120 * crans);
        jusquAuRepos();
    }

    const zone* zoneDe(const std::string& id) const {
        for (const auto& z : ui.zones) {
            if (z.id == id) return &z;
        }
        return nullptr;
    }

    const ChampSimule& champServeur() {
        return pc().fenetre().champs().at(static_cast<std::size_t>(champsUI.serveur));
    }
};
}  // namespace

TEST_F(CacheDefilement, DeuxDefilementsDessinentLeCacheUneFois) {
    defiler(2);
    EXPECT_EQ(tampons().dessinsCache(), 1);
    EXPECT_FALSE(tampons().copies().empty()) << "des images copiées du cache";
    const int completes = tampons().imagesCompletes();
    defiler(2);
    EXPECT_EQ(tampons().dessinsCache(), 1) << "rien n'a changé : le même cache";
    EXPECT_EQ(tampons().imagesCompletes(), completes) << "rien redessiné, la fin comprise";
    EXPECT_EQ(ui.defilAffiche[pageOptims], 480);
    EXPECT_EQ(tampons().copies().back().ligneSource, 128 + 480);
}

TEST_F(CacheDefilement, CeQuiRendLeCachePerime) {
    const struct {
        const char* nom;
        std::function<void()> changer;
        int dessins;
    } cas[] = {
        {"rien", [] {}, 1},
        {"survol d'une carte",
         [this] {
             const zone* z = zoneDe("reglage:r3");
             ASSERT_TRUE(z);
             sourisBouge(static_cast<int>(z->x + 5), static_cast<int>(z->y + 5), false);
         },
         2},
        {"autre page et retour",
         [] {
             allerPage(numeroPage::outils);
             allerPage(pageOptims);
         },
         2},
        {"langue", [] { changerLangue(); }, 2},
        {"largeur", [this] { tampons().definirTaille(1400, 840); }, 2},
        {"échelle ou écrans", [] { affichageChange(); }, 2},
        {"données de la page", [] { redessiner(); }, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        defiler(1);
        ASSERT_EQ(tampons().dessinsCache(), 1);
        c.changer();
        jusquAuRepos();
        defiler(1);
        EXPECT_EQ(tampons().dessinsCache(), c.dessins);
        EXPECT_EQ(ui.cache.langue, langueCourante());
        EXPECT_EQ(ui.cache.largeur, tampons().largeur());
    }
}

TEST_F(CacheDefilement, LeChampSuitLeDefilementDansLaBande) {
    defiler(1);
    const auto position = ui.cache.positionsChamps.find(champsUI.serveur);
    ASSERT_NE(position, ui.cache.positionsChamps.end()) << "le cache retient sa place";
    const Rect r = position->second;
    const float maxi = ui.defilMax[pageOptims];
    // At the band's bottom edge, then at the page's end where it fits wholly.
    ui.defilCible[pageOptims] = r.y - 800;
    jusquAuRepos();
    EXPECT_FALSE(champServeur().visible) << "pas entièrement dans la bande : caché";
    ui.defilCible[pageOptims] = maxi;
    jusquAuRepos();
    ASSERT_TRUE(champServeur().visible);
    EXPECT_EQ(champServeur().place, (RectPixels{px(r.x), px(r.y - maxi), px(r.w), px(r.h)}));
    EXPECT_EQ(tampons().dessinsCache(), 1) << "placé depuis le cache";
}

TEST_F(CacheDefilement, LaMainApresLeDefilementSansBougerLaSouris) {
    ASSERT_TRUE(zoneDe("reglage:r12"));
    const zone z = *zoneDe("reglage:r12");
    // Where that card will be once the page has scrolled by 240.
    pc().fenetre().definirCurseur(
        std::make_pair(static_cast<int>(z.x + 10), static_cast<int>(z.y - 240 + 10)));
    EXPECT_FALSE(curseurMain());
    defiler(2);
    EXPECT_TRUE(curseurMain());
    EXPECT_EQ(ui.idSurvol, "reglage:r12");
    const zone* apres = zoneDe("reglage:r12");
    ASSERT_TRUE(apres);
    EXPECT_EQ(apres->y, std::max(128.0F, z.y - 240));
}

TEST_F(CacheDefilement, LesZonesDefileesRestentCliquables) {
    sourisMolette(-240);
    imageFenetre();
    imageFenetre();
    ASSERT_TRUE(ui.defilParCache);
    EXPECT_TRUE(zoneDe("barreDefil")) << "les zones fixes restent";
    EXPECT_TRUE(zoneDe("min"));
    for (const zone& z : ui.zones) {
        if (z.id.starts_with("reglage:")) {
            EXPECT_GE(z.y, 128);
            EXPECT_LE(z.y + z.h, 820);
        }
    }
}

TEST_F(CacheDefilement, LeMenuFigeLaPageEtSonSurvolEnCours) {
    ASSERT_TRUE(zoneDe("reglage:r2"));
    const zone carte = *zoneDe("reglage:r2");
    sourisBouge(static_cast<int>(carte.x + 5), static_cast<int>(carte.y + 5), false);
    imageFenetre();
    imageFenetre();
    ASSERT_GT(ui.valeursAnim["survol:reglage:r2"], 0);
    sourisBouge(40, 400, false);
    const int completes = tampons().imagesCompletes();
    const int figements = tampons().figements();
    const int reprises = tampons().reprises();
    imageFenetre();
    EXPECT_EQ(tampons().figements(), figements + 1) << "la première image fige la page";
    const float figee = ui.valeursAnim["survol:reglage:r2"];
    while (menuEnMouvement()) imageFenetre();
    EXPECT_EQ(tampons().imagesCompletes(), completes + 1) << "puis le menu seul";
    EXPECT_GT(tampons().reprises(), reprises + 3);
    EXPECT_GT(figee, 0);
    EXPECT_FLOAT_EQ(ui.valeursAnim["survol:reglage:r2"], figee) << "l'état du survol reste";
    EXPECT_TRUE(ui.animEnCours) << "une image complète suit l'arrêt";
    imageFenetre();
    EXPECT_EQ(tampons().imagesCompletes(), completes + 2);
    EXPECT_LT(ui.valeursAnim["survol:reglage:r2"], figee);
}

// Where the open menu's background starts in the last frame; none when it was not drawn.
std::optional<float> debutFondMenu(const SurfaceEnregistree& s) {
    std::optional<float> debut;
    for (const auto& op : s.operations()) {
        if (op.genre == OperationDessin::Genre::remplissage && op.pinceau.degrade &&
            op.pinceau.couleur == 0xFF110E19) {
            debut = op.pinceau.de.x;
        }
    }
    return debut;
}

TEST_F(CacheDefilement, LeFondDuMenuVientDeSonCalque) {
    for (const bool refus : {false, true}) {
        SCOPED_TRACE(refus ? "calque refusé" : "calque accepté");
        TearDown();
        SetUp();
        tampons().refuserCalque(refus);
        sourisBouge(40, 400, false);
        imageFenetre();
        ASSERT_TRUE(ui.pageFigee);
        std::size_t copies = 0;
        int imagesFigees = 0;
        while (menuEnMouvement()) {
            const int reprises = tampons().reprises();
            imageFenetre();
            if (tampons().reprises() == reprises) continue;
            ++imagesFigees;
            const auto debut = debutFondMenu(tampons().arriere());
            if (!debut) continue;
            if (refus) {
                EXPECT_EQ(*debut, 0) << "dessiné en entier";
                continue;
            }
            ASSERT_EQ(tampons().copiesCalque().size(), ++copies);
            const int colonnes = tampons().copiesCalque().back();
            EXPECT_EQ(*debut, static_cast<float>(colonnes - 2)) << "seul le bord mobile";
            EXPECT_LT(static_cast<float>(colonnes), largeurMenuActuelle());
        }
        EXPECT_GT(imagesFigees, 3);
        EXPECT_EQ(tampons().dessinsCalque(), refus ? 0 : 1) << "une fois par figement";
        EXPECT_EQ(tampons().copiesCalque().empty(), refus);
    }
}

TEST_F(CacheDefilement, LaCarteDuDialogueVientDeSonCalque) {
    for (const bool refus : {false, true}) {
        SCOPED_TRACE(refus ? "calque refusé" : "calque accepté");
        TearDown();
        SetUp();
        tampons().refuserCalque(refus);
        ouvrirModale(false, "Titre", "Texte", 0, 0, {{"Fermer", true, false, {}, true}});
        imageFenetre();
        ASSERT_TRUE(ui.pageFigee);
        int imagesFigees = 0;
        for (int reprises = -1; reprises != tampons().reprises();) {
            reprises = tampons().reprises();
            imageFenetre();
            if (tampons().reprises() == reprises) break;
            ++imagesFigees;
            EXPECT_TRUE(zoneDe("modale0")) << "le bouton reste cliquable";
            EXPECT_EQ(tampons().arriere().texteDessine("Titre").has_value(), refus);
        }
        EXPECT_GT(imagesFigees, 3);
        EXPECT_EQ(tampons().dessinsCalque(), refus ? 0 : 1) << "une fois par figement";
        const auto& poses = tampons().posesCalque();
        EXPECT_EQ(poses.empty(), refus);
        EXPECT_TRUE(std::is_sorted(poses.rbegin(), poses.rend())) << "la carte monte";
    }
}

TEST_F(CacheDefilement, CeQuiBougeSeulSurLaPageFigee) {
    const struct {
        const char* nom;
        std::function<void()> lancer;
        Couche depuis;
    } cas[] = {
        {"le sablier d'une tâche",
         [] {
             ui.occupe = true;
             ui.texteOccupe = "Création du point de restauration";
             redessiner();
         },
         Couche::sablier},
        {"un toast qui glisse",
         [] {
             ui.valeursAnim["toast"] = 0;
             toast("Fait.", false);
         },
         Couche::toast},
        {"un dialogue qui apparaît", [] { ouvrirModale(false, "Titre", "Texte", 0, 0, {}); },
         Couche::modale},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        c.lancer();
        const int completes = tampons().imagesCompletes();
        const int figements = tampons().figements();
        const int reprises = tampons().reprises();
        imageFenetre();
        ASSERT_EQ(tampons().figements(), figements + 1);
        EXPECT_EQ(ui.figee.depuis, c.depuis);
        for (int i = 0; i < 5; ++i) imageFenetre();
        EXPECT_EQ(tampons().imagesCompletes(), completes + 1)
            << "la page n'est dessinée qu'une fois";
        EXPECT_EQ(tampons().reprises(), reprises + 5);
        redessiner();
        imageFenetre();
        EXPECT_EQ(tampons().imagesCompletes(), completes + 2) << "un changement redessine tout";
        imageFenetre();
        tampons().definirTaille(1400, 840);
        imageFenetre();
        EXPECT_EQ(tampons().imagesCompletes(), completes + 3)
            << "une autre taille a perdu la copie";
    }
}

TEST_F(CacheDefilement, UnBitmapRefuseDonneDesImagesCompletes) {
    tampons().refuserBitmaps(true);
    const int completes = tampons().imagesCompletes();
    const int reprises = tampons().reprises();
    defiler(3);
    EXPECT_EQ(ui.defilAffiche[pageOptims], 360) << "le défilement arrive quand même";
    EXPECT_TRUE(tampons().copies().empty());
    EXPECT_GT(tampons().imagesCompletes(), completes + 3);
    ui.occupe = true;
    redessiner();
    jusquAuRepos();
    imageFenetre();
    EXPECT_EQ(tampons().reprises(), reprises) << "sans page figée : images complètes";
    ui.occupe = false;
}

TEST_F(CacheDefilement, LaMemoireEstBornee) {
    EXPECT_EQ(plafondLignesCache(100), lignesCacheMax);
    EXPECT_EQ(plafondLignesCache(1320), 12710);
    EXPECT_EQ(plafondLignesCache(2640), 6355) << "64 Mio à l'échelle 2";
    for (int i = 0; i < 150; ++i) {
        InfoReglage info;
        info.ID = "x" + std::to_string(i);
        info.Nom = "Autre " + std::to_string(i);
        info.Categorie = "reseau";
        infosAffichees.push_back(info);
    }
    echelle = 2;
    tampons().definirTaille(2640, 1680);
    redessiner();
    jusquAuRepos();
    ASSERT_GT(px(ui.defilMax[pageOptims]) + 1680, plafondLignesCache(2640));
    // Copies outside the cache would throw in the recorder: every frame stays inside.
    ui.defilCible[pageOptims] = ui.defilMax[pageOptims];
    jusquAuRepos();
    EXPECT_EQ(tampons().lignesCache(), plafondLignesCache(2640));
    EXPECT_GT(ui.cache.debut, 0) << "la bande autour de la fin";
    EXPECT_GE(tampons().dessinsCache(), 2) << "redessinée quand le défilement la quitte";
    EXPECT_EQ(ui.defilAffiche[pageOptims], ui.defilMax[pageOptims]);
    EXPECT_LE(static_cast<long long>(tampons().lignesCache()) * tampons().largeurCache() * 4,
              octetsCacheMax);

    // Back to the top, then a scroll that stays in the band but ends far from its middle:
    // the band is drawn again around the view once idle.
    ui.defilCible[pageOptims] = 0;
    jusquAuRepos();
    EXPECT_EQ(ui.cache.debut, 0);
    ui.defilCible[pageOptims] = 2000;
    jusquAuRepos();
    const int dessins = tampons().dessinsCache();
    ASSERT_TRUE(ui.cache.recentrer);
    avantAttente();
    pc().fenetre().minuterieTiree(Minuterie::cache);
    minuterieEchue(Minuterie::cache);
    EXPECT_EQ(tampons().dessinsCache(), dessins + 1);
    EXPECT_NEAR(ui.cache.debut + tampons().lignesCache() / 2, 2 * 2000 + 1680 / 2, 2)
        << "la bande autour de la vue";
}

TEST_F(CacheDefilement, PrepareAuReposEtRelacheApres) {
    auto& f = pc().fenetre();
    redessiner();
    imageFenetre();
    vivant([] { return 1.0; });
    avantAttente();
    EXPECT_EQ(f.minuteries().count(Minuterie::cache), 0u)
        << "une page aux relevés vivants change à chaque seconde : rien d'avance";
    ui.vivants.clear();
    avantAttente();
    ASSERT_EQ(f.minuteries().count(Minuterie::cache), 1u);
    EXPECT_EQ(f.minuteries().at(Minuterie::cache), 180u);
    f.minuterieTiree(Minuterie::cache);
    minuterieEchue(Minuterie::cache);
    EXPECT_EQ(tampons().dessinsCache(), 1) << "construit d'avance";
    EXPECT_EQ(f.minuteries().at(Minuterie::liberation), 30000u);
    defiler(1);
    EXPECT_EQ(tampons().dessinsCache(), 1) << "le défilement s'en sert";

    f.minuterieTiree(Minuterie::liberation);
    minuterieEchue(Minuterie::liberation);
    EXPECT_EQ(tampons().lignesCache(), 0) << "relâché après 30 s sans défilement";
    EXPECT_FALSE(ui.cacheConstruit);
    defiler(1);
    EXPECT_EQ(tampons().dessinsCache(), 2);

    fenetreReduite();
    EXPECT_EQ(tampons().lignesCache(), 0) << "relâché une fois réduite";
    EXPECT_FALSE(ui.cacheConstruit);
    fenetreRendue();
}
