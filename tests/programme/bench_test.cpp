// The performance test's action: the first result becomes the reference, a second one in the
// same minute is still a new test, the toasts' gains, and no test beside an analysis.
#include "programme/bench.h"

#include "interface/ui_soutien.h"
#include "programme/analyse.h"

namespace {
class ActionBench : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        chargerDonneesIci();
        analyses = {};
        // Few generator blocks and sleeps: the simulated clock runs fast.
        pc().systeme().definirPasHorloge(100'000);
        pc().systeme().definirHeureUnix(1'798'772'400);
    }
    void TearDown() override {
        attendreTache();
        analyses = {};
        TestUI::TearDown();
    }
    void unTest() {
        testerPerformance();
        EXPECT_TRUE(ui.occupe);
        EXPECT_TRUE(analyses.performanceEnCours);
        attendreTache();
        EXPECT_FALSE(analyses.performanceEnCours);
    }
};
}  // namespace

TEST_F(ActionBench, PremierTestReferencePuisMemeMinuteNouveauTest) {
    unTest();
    EXPECT_EQ(ui.texteToast,
              "Référence enregistrée. Optimise, redémarre, puis refais le test pour voir le gain.");
    auto r = resultatsBench();
    ASSERT_TRUE(r.reference && r.dernier);
    EXPECT_EQ(r.reference->Numero, 1);
    EXPECT_EQ(r.dernier->Numero, 1);

    // Same minute, same date text: still the second test, compared with the first.
    unTest();
    EXPECT_EQ(ui.texteToast.rfind("Test terminé : processeur ", 0), 0U) << ui.texteToast;
    r = resultatsBench();
    EXPECT_EQ(r.reference->Date, r.dernier->Date);
    EXPECT_EQ(r.reference->Numero, 1);
    EXPECT_EQ(r.dernier->Numero, 2);

    prendreReference();
    EXPECT_EQ(ui.texteToast, "Le dernier test sert maintenant de référence.");
    EXPECT_EQ(resultatsBench().reference->Numero, 2);
    // Twice in a row: the second time changes nothing.
    const std::string avant = encoderDonnees(donnees);
    prendreReference();
    EXPECT_EQ(encoderDonnees(donnees), avant);
}

TEST_F(ActionBench, RefuseePendantUneAnalyse) {
    analyses.enCours = 1;
    testerPerformance();
    EXPECT_FALSE(ui.occupe);
    EXPECT_FALSE(analyses.performanceEnCours);
    EXPECT_FALSE(resultatsBench().dernier);
}

TEST_F(ActionBench, AnnonceDesGains) {
    const ResultatBench premier{"01/01/2027 10:00", 2, 3, 100, 1000, 1};
    auto avec = [&](double latMoy, double multi, std::string date, std::int64_t numero) {
        ResultatBench r = premier;
        r.LatMoy = latMoy;
        r.Multi = multi;
        r.Date = std::move(date);
        r.Numero = numero;
        return r;
    };
    const std::string reference =
        "Référence enregistrée. Optimise, redémarre, puis refais le test pour voir le gain.";
    const struct {
        ResultatsBench resultats;
        std::string annonce;
    } cas[] = {
        {{std::nullopt, std::nullopt}, reference},
        {{premier, premier}, reference},
        {{premier, avec(2, 1200, premier.Date, 2)},
         "Test terminé : processeur +20 %, latence +0 %."},
        {{premier, avec(1.5, 900, "02/01/2027 10:00", 2)},
         "Test terminé : processeur -10 %, latence +25 %."},
        // No sample on either side: no latency gain.
        {{avec(0, 1000, premier.Date, 1), avec(0, 1000, premier.Date, 2)},
         "Test terminé : processeur +0 %, latence +0 %."},
        // Results of a file without the numbers: the dates tell them apart.
        {{avec(2, 1000, premier.Date, 0), avec(2, 1100, premier.Date, 0)}, reference},
        {{avec(2, 1000, premier.Date, 0), avec(2, 1100, "02/01/2027 10:00", 0)},
         "Test terminé : processeur +10 %, latence +0 %."},
    };
    for (const auto& c : cas) EXPECT_EQ(annonceBench(c.resultats), c.annonce);
}
