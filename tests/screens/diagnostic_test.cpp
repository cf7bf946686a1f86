// The diagnostics page: each tab without a report, a report's note, counts and groups, the
// progress of the running kind, the test card's gains, and which buttons a run disables.
#include "screens/diagnostic.h"

#include "diagnostics/verif_essai.h"
#include "interface/ui_soutien.h"
#include "programme/analyse.h"

namespace {
class PageDiag : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        chargerDonneesIci();
        creerFenetre();
        echelle = 1;
        analyses = {};
        diagnostic = {};
        allerPage(numeroPage::diagnostic);
    }
    void TearDown() override {
        analyses = {};
        diagnostic = {};
        TestUI::TearDown();
    }

    bool dessine(const std::string& texte) { return surface.texteDessine(texte).has_value(); }

    std::vector<std::string> textes() { return surface.textes(); }

    long compte(const std::string& texte) {
        const auto t = textes();
        return std::count(t.begin(), t.end(), texte);
    }

    // Index of the first text drawn exactly so, or -1.
    long rang(const std::string& texte) {
        const auto t = textes();
        const auto it = std::find(t.begin(), t.end(), texte);
        return it == t.end() ? -1 : it - t.begin();
    }

    // Width of the progress bar's fill, none when it is not drawn.
    std::optional<float> remplissageProgression() {
        for (const auto& op : surface.operations()) {
            if (op.genre == OperationDessin::Genre::remplissage && op.pinceau.degrade &&
                op.pinceau.couleur == 0xFFA78BFA && op.pinceau.couleur2 == 0xFF8B5CF6) {
                return op.pinceau.a.x - op.pinceau.de.x - 2;
            }
        }
        return std::nullopt;
    }

    void resultats(std::optional<ResultatBench> reference, std::optional<ResultatBench> dernier) {
        auto garde = verrouillerDonnees();
        donnees.BenchRef = std::move(reference);
        donnees.BenchDernier = std::move(dernier);
    }
};

const ResultatBench reference{"02/01/2027 03:00", 15.6, 16.2, 400, 3200, 1};
}  // namespace

TEST_F(PageDiag, SansRapportChaqueOnglet) {
    const char* titres[] = {"Analyse rapide", "Analyse complète", "Spécial optimisation"};
    for (int genre = 0; genre < nombreAnalyses; ++genre) {
        choisirOngletDiag(genre);
        image();
        EXPECT_TRUE(dessine(titres[genre]));
        EXPECT_TRUE(dessine("Lance l'analyse pour voir ce qui bride ton PC."));
        EXPECT_TRUE(dessine("LANCER L'ANALYSE"));
        EXPECT_TRUE(aZone("diagLancer"));
        EXPECT_FALSE(dessine("NOTE DU PC"));
    }
    cliquerZone("diagOnglet:TEST DE PERFORMANCE");
    EXPECT_EQ(diagnostic.onglet, 3);
    image();
    EXPECT_TRUE(dessine(
        "Aucun test pour l'instant. Lance un premier test : il servira de référence « avant »."));
    EXPECT_TRUE(aZone("bench"));
    EXPECT_FALSE(aZone("benchRef"));
}

TEST_F(PageDiag, RapportSansConstatNote100) {
    analyses.rapports[0] = rapportAnalyse{{}, 1'798'772'400, 9.5};
    image();
    EXPECT_TRUE(dessine("100"));
    EXPECT_EQ(compte("0"), 3);
    EXPECT_TRUE(dessine("RELANCER L'ANALYSE"));
    EXPECT_FALSE(dessine("DIVERS"));
    EXPECT_FALSE(dessine("Lance l'analyse pour voir ce qui bride ton PC."));
}

TEST_F(PageDiag, ConstatsParCategorieDansLOrdre) {
    pc().systeme().definirFuseau(3600);
    analyses.rapports[1] = rapportAnalyse{
        {verifEssai("", "Disque presque plein", "", 2, "Nettoyer"),
         verifEssai("Réseau", "Ping élevé", "", 1, "Tester"), verifEssai("", "Mémoire", "", 0)},
        1'798'772'400,
        61};
    choisirOngletDiag(1);
    image();
    EXPECT_TRUE(dessine("84"));           // 100 - 12 - 4
    EXPECT_TRUE(dessine("01/01 04:00"));  // local time, an hour east
    EXPECT_EQ(compte("1"), 3);
    // Groups in order of first appearance, the empty one under "Divers".
    ASSERT_GE(rang("DIVERS"), 0);
    EXPECT_LT(rang("DIVERS"), rang("Disque presque plein"));
    EXPECT_LT(rang("Disque presque plein"), rang("Mémoire"));
    EXPECT_LT(rang("Mémoire"), rang("RÉSEAU"));
    EXPECT_LT(rang("RÉSEAU"), rang("Ping élevé"));
    // Buttons numbered across the page.
    EXPECT_TRUE(aZone("verif1"));
    EXPECT_FALSE(aZone("verif2"));
    EXPECT_TRUE(aZone("verif3"));
}

TEST_F(PageDiag, ProgressionSurLOngletQuiTourneSeulement) {
    analyses.enCours = 1;
    analyses.testEnCours = "Santé des disques";
    analyses.fraction = 0;
    image();
    EXPECT_FALSE(remplissageProgression());
    EXPECT_FALSE(dessine("Test en cours : Santé des disques"));
    EXPECT_TRUE(dessine("LANCER L'ANALYSE"));
    EXPECT_FALSE(aZone("diagLancer"));  // another kind runs

    choisirOngletDiag(1);
    image();
    EXPECT_TRUE(dessine("Test en cours : Santé des disques"));
    ASSERT_TRUE(remplissageProgression());
    EXPECT_NEAR(*remplissageProgression(), 280 * 0.04F, 0.01F);  // never empty
    EXPECT_FALSE(dessine("LANCER L'ANALYSE"));
    EXPECT_FALSE(dessine("Lance l'analyse pour voir ce qui bride ton PC."));
    EXPECT_TRUE(ui.animEnCours);
}

TEST_F(PageDiag, BoutonsDesactivesPendantLAutreMesure) {
    const struct {
        int enCours;
        bool performance;
        bool lancer;
        bool bench;
    } cas[] = {
        {-1, false, true, true},
        {0, false, false, false},  // beside an analysis' load the test would measure the load
        {2, false, false, false},
        {-1, true, false, false},
    };
    for (const auto& c : cas) {
        analyses.enCours = c.enCours;
        analyses.performanceEnCours = c.performance;
        choisirOngletDiag(1);
        image();
        EXPECT_EQ(aZone("diagLancer"), c.lancer) << c.enCours << c.performance;
        choisirOngletDiag(3);
        image();
        EXPECT_EQ(aZone("bench"), c.bench) << c.enCours << c.performance;
    }
}

TEST_F(PageDiag, CarteBenchGainsEtReference) {
    choisirOngletDiag(3);
    auto dernier = [](double multi, std::string date, std::int64_t numero) {
        ResultatBench r = reference;
        r.Multi = multi;
        r.Date = std::move(date);
        r.Numero = numero;
        return r;
    };
    const struct {
        ResultatBench dernier;
        std::vector<std::string> badges;
        bool bouton;
    } cas[] = {
        {reference, {}, false},                                    // the same test
        {dernier(3216, "02/01/2027 04:00", 2), {}, true},          // exactly 0.5 %
        {dernier(3219.2, "02/01/2027 04:00", 2), {"+1 %"}, true},  // 0.6 %
        {dernier(2880, "02/01/2027 04:00", 2), {"-10 %"}, true},
        {dernier(3840, reference.Date, 2), {"+20 %"}, true},  // same minute, later test
    };
    for (const auto& c : cas) {
        resultats(reference, c.dernier);
        image();
        std::vector<std::string> badges;
        for (const auto& t : textes()) {
            if (t.size() > 2 && (t[0] == '+' || t[0] == '-') && t.ends_with(" %"))
                badges.push_back(t);
        }
        EXPECT_EQ(badges, c.badges) << c.dernier.Multi;
        EXPECT_EQ(aZone("benchRef"), c.bouton) << c.dernier.Multi;
        EXPECT_TRUE(dessine("15,60 ms"));
        EXPECT_TRUE(dessine("avant : 3200 pts"));
    }

    cliquerZone("benchRef");
    EXPECT_EQ(ui.texteToast, "Le dernier test sert maintenant de référence.");
    image();
    EXPECT_FALSE(aZone("benchRef"));
    EXPECT_TRUE(dessine("avant : 3840 pts"));
}
