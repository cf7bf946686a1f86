// The cleanup page: dashes and the hint to analyse before any measure, a deselected category
// keeping its measure but leaving the total, no confirmation without a selection, and a
// clean by clicks down to its toast.
#include "screens/nettoyage.h"

#include "interface/modale.h"
#include "interface/pages.h"
#include "interface/ui_soutien.h"
#include "interface/unites.h"
#include "programme/nettoyage.h"

#include <algorithm>

namespace {
constexpr std::int64_t mio = 1024 * 1024;

class PageNettoyage : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        creerFenetre();
        echelle = 1;
        initNettoyage();
        allerPage(6);
    }
    void TearDown() override {
        etatNettoyage = {};
        TestUI::TearDown();
    }
    // The measures drawn in the right column of the rows, top to bottom.
    static std::vector<std::string> colonneDroite(const SurfaceEnregistree& s) {
        std::vector<std::string> textes;
        for (const auto& op : s.operations()) {
            if (op.genre == OperationDessin::Genre::texte && op.rect.x == 1068 && op.rect.h == 28) {
                textes.push_back(op.texte);
            }
        }
        return textes;
    }
    static std::vector<resultatAnalyse> mesures() {
        return {{3, 40 * mio}, {0, 0}, {5, 2 * mio}, {0, 0},
                {1, 8 * mio},  {0, 0}, {0, 0},       {2, mio}};
    }
};
}  // namespace

TEST_F(PageNettoyage, AvantToutMesureTiretsEtInvitationAAnalyser) {
    const auto& s = image();
    EXPECT_EQ(colonneDroite(s), std::vector<std::string>(8, "—"));
    EXPECT_TRUE(
        s.texteDessine("Clique sur « Analyser » pour mesurer l'espace que tu peux libérer."));
    EXPECT_EQ(
        std::count_if(s.operations().begin(), s.operations().end(),
                      [](const auto& op) { return op.texte == "—" && op.police.taille == 34; }),
        1)
        << "le total";
    EXPECT_FALSE(
        s.texteDessine("Clique sur « Nettoyer » pour supprimer les éléments sélectionnés."));
}

TEST_F(PageNettoyage, DecocheeGardeSaMesureMaisQuitteLeTotal) {
    appliquerAnalyse(etatNettoyage, mesures());
    auto& s = image();
    // "shaders" starts unselected: 40 + 8 + 1 MiB of the selected ones.
    EXPECT_TRUE(s.texteDessine(taille(49 * mio)));
    EXPECT_EQ(colonneDroite(s), (std::vector<std::string>{
                                    taille(40 * mio), "Déjà propre", taille(2 * mio), "Déjà propre",
                                    taille(8 * mio), "Déjà propre", "Déjà propre", taille(mio)}));
    EXPECT_TRUE(s.texteDessine("3 éléments"));
    EXPECT_TRUE(s.texteDessine("1 élément"));
    EXPECT_FALSE(s.texteDessine("1 éléments"));
    EXPECT_FALSE(s.texteDessine("0 éléments")) << "pas de compte sous une catégorie vide";
    EXPECT_TRUE(
        s.texteDessine("Clique sur « Nettoyer » pour supprimer les éléments sélectionnés."));

    cliquerZone("net:temp");
    EXPECT_FALSE(etatNettoyage.selection.at("temp"));
    const auto& apres = image();
    EXPECT_TRUE(apres.texteDessine(taille(9 * mio)));
    EXPECT_TRUE(apres.texteDessine(taille(40 * mio))) << "la rangée garde sa mesure";
    cliquerZone("net:shaders");
    EXPECT_TRUE(image().texteDessine(taille(11 * mio)));
}

TEST_F(PageNettoyage, SansSelectionPasDeConfirmation) {
    for (auto& [id, choisie] : etatNettoyage.selection) choisie = false;
    image();
    cliquerZone("nettoyer");
    EXPECT_FALSE(ui.modaleCourante);
    EXPECT_EQ(ui.texteToast, "Coche au moins une catégorie à nettoyer.");
    EXPECT_TRUE(ui.toastErreur);
}

TEST_F(PageNettoyage, AnalyseEtNettoyageParClics) {
    pc().shell().definirCorbeille(ContenuCorbeille{2, 3 * mio});
    image();
    cliquerZone("analyser");
    attendreTache();
    EXPECT_TRUE(etatNettoyage.analyse);
    EXPECT_TRUE(image().texteDessine(taille(3 * mio)));

    cliquerZone("nettoyer");
    ASSERT_TRUE(ui.modaleCourante);
    EXPECT_EQ(ui.modaleCourante->titre, "Lancer le nettoyage ?");
    EXPECT_EQ(ui.modaleCourante->texte,
              "7 catégories sélectionnées vont être nettoyées. Les fichiers supprimés ne pourront "
              "pas être récupérés.");
    image();
    cliquerZone("modale1");
    attendreTache();
    EXPECT_EQ(ui.texteToast, taille(3 * mio) + " libérés. Ton PC est plus léger !");
    EXPECT_EQ(pc().shell().vidagesCorbeille(), 1);
    EXPECT_EQ(etatNettoyage.categories.back().Taille, 0) << "mesuré de nouveau";
}
