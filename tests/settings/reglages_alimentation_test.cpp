/*
 * Checks the power settings against a simulated powercfg: one processor parameter, the choice of
 * the high performance plan, and hibernation. Applying records the plan or value in force and then
 * runs powercfg; undo reads that record, runs the opposite command and drops the record once it
 * has worked. The tests compare the simulated tool's whole state before and after, so a change to
 * another plan or to the battery value shows up. Several of them switch plans, hide one or make a
 * command fail midway, since undo then depends entirely on what the backup kept.
 */
#include "core/win32.h"
#include "settings/info_essai.h"
#include "settings/plans_essai.h"
#include "settings/powercfg.h"
#include "settings/reglage_hibernation.h"
#include "settings/reglage_plan.h"
#include "settings/reglage_powercfg.h"
#include "test_pc.h"

namespace {}  // namespace

class Alimentation : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        chargerDonneesIci();
    }
    // Returns a copy, so a state taken before a step does not move with the PC.
    json powercfg() { return pc().etatOutils()["outils"]["powercfg"]; }
    void modifier(const std::function<void(json&)>& f) {
        pc().modifierEtatOutils([&](json& e) { f(e["outils"]["powercfg"]); });
    }
    // Returns a reference into p, which lets modifier edit the plan in place. p must outlive the
    // result, which is why the tests first store powercfg() in a variable. An unknown GUID throws
    // and fails the test.
    json& plan(json& p, const std::string& guid) {
        for (auto& x : p["plans"]) {
            if (x["guid"] == guid) return x;
        }
        throw std::out_of_range(guid);
    }
    reglagePowercfg procMinimum{infoEssai("boost-cpu-min"), "sub_processor", "PROCTHROTTLEMIN",
                                100};
};

TEST_F(Alimentation, ParametreAllerRetourExact) {
    const auto avant = powercfg();
    EXPECT_FALSE(procMinimum.EstActif());
    ASSERT_FALSE(procMinimum.Appliquer());
    // A second apply finds 100 already in place and must not record it as the old value.
    ASSERT_FALSE(procMinimum.Appliquer());
    EXPECT_TRUE(procMinimum.EstActif());
    EXPECT_EQ(powercfg()["plans"][0]["valeurs"][procMin]["dc"],
              avant["plans"][0]["valeurs"][procMin]["dc"])
        << "the battery value is never written";
    ASSERT_FALSE(procMinimum.Annuler());
    EXPECT_FALSE(aSauvegarde("boost-cpu-min"));
    EXPECT_EQ(powercfg(), avant);
}

TEST_F(Alimentation, AnnulationApresChangementDePlan) {
    ASSERT_FALSE(procMinimum.Appliquer());
    // The newly active plan does not have the value yet, so applying again writes it there, while
    // the backup still names the first plan and its old value, 5.
    lancer("powercfg", {"/setactive", guidPerformancesElevees});
    ASSERT_FALSE(procMinimum.Appliquer());  // the backup stays; the new plan gets the value
    ASSERT_FALSE(procMinimum.Annuler());
    auto p = powercfg();
    EXPECT_EQ(plan(p, planEquilibre)["valeurs"][procMin]["ac"], 5);
    EXPECT_EQ(plan(p, guidPerformancesElevees)["valeurs"][procMin]["ac"], 5)
        << "the active plan carried this setting's value: it gets the old one too";
}

TEST_F(Alimentation, SauvegardeEnNombreNu) {
    // A bare number names no plan, so undo writes the 7 to the active plan, here the balanced one.
    ASSERT_FALSE(sauvegarderJson("boost-cpu-min", 7));
    ASSERT_FALSE(procMinimum.Annuler());
    auto p = powercfg();
    EXPECT_EQ(plan(p, planEquilibre)["valeurs"][procMin]["ac"], 7);
    EXPECT_FALSE(aSauvegarde("boost-cpu-min"));
}

TEST_F(Alimentation, SansQhLaFormeQEstUtilisee) {
    // The simulated tool now refuses the /qh query. Reading the parameter must still work through
    // /q, both when applying and when checking the state.
    modifier([](json& p) { p["qh"] = false; });
    ASSERT_FALSE(procMinimum.Appliquer());
    EXPECT_TRUE(procMinimum.EstActif());
}

TEST_F(Alimentation, ParametreAbsentDuPC) {
    // Removes the parameter from the active plan, as on a PC that does not offer it. Applying must
    // say so and store nothing.
    modifier([&](json& p) { plan(p, planEquilibre)["valeurs"].erase(procMin); });
    EXPECT_EQ(procMinimum.Appliquer()->texte, "paramètre non disponible sur ce PC");
    EXPECT_FALSE(aSauvegarde("boost-cpu-min"));
    EXPECT_FALSE(procMinimum.EstActif());
}

TEST_F(Alimentation, PlanPerformancesElevees) {
    reglagePlan r(infoEssai("plan-alim"));
    EXPECT_FALSE(r.EstActif());
    ASSERT_FALSE(r.Appliquer());
    EXPECT_EQ(powercfg()["actif"], guidPerformancesElevees);
    EXPECT_TRUE(r.EstActif());
    ASSERT_FALSE(r.Annuler());
    EXPECT_EQ(powercfg()["actif"], planEquilibre);
    EXPECT_FALSE(aSauvegarde("plan-alim"));
}

TEST_F(Alimentation, PlanCacheCopieEtActive) {
    // A hidden plan is not activated itself: the setting makes a copy, which gets a GUID of its
    // own, and activates that.
    modifier([&](json& p) { plan(p, guidPerformancesElevees)["cache"] = true; });
    reglagePlan r(infoEssai("plan-alim"));
    ASSERT_FALSE(r.Appliquer());
    const std::string copie = powercfg()["actif"];
    EXPECT_NE(copie, guidPerformancesElevees);
    // Holds only if the active entry is a bare GUID with no other text around it.
    EXPECT_EQ(copie, premierGUID(copie));
    EXPECT_TRUE(r.EstActif()) << "in force through the backup's applied plan";
    ASSERT_FALSE(r.Appliquer());
    EXPECT_EQ(powercfg()["actif"], copie) << "applying again reuses the copy";
    EXPECT_EQ(powercfg()["copies"], 1);
    EXPECT_TRUE(r.EstActif());
    sauvegardePlan s;
    ASSERT_TRUE(lireSauvegarde("plan-alim", s));
    // The second apply ran while the copy was active. Had it recorded that plan as the origin,
    // undo would have gone back to the copy.
    EXPECT_EQ(s.Origine, planEquilibre);
    ASSERT_FALSE(r.Annuler());
    EXPECT_EQ(powercfg()["actif"], planEquilibre);
}

TEST_F(Alimentation, Hibernation) {
    reglageHibernation r(infoEssai("hibernation"));
    const auto appelsAvant = pc().processus().appels().size();
    ASSERT_FALSE(r.Annuler());
    EXPECT_EQ(pc().processus().appels().size(), appelsAvant) << "no marker: nothing is run";
    EXPECT_FALSE(r.EstActif());
    ASSERT_FALSE(r.Appliquer());
    EXPECT_TRUE(r.EstActif());
    ASSERT_FALSE(r.Annuler());
    EXPECT_FALSE(r.EstActif());
    EXPECT_FALSE(aSauvegarde("hibernation"));
    // Turns hibernation off outside the setting. Applying then leaves no marker, so the undo that
    // follows has nothing to turn back on.
    ASSERT_FALSE(lancer("powercfg", {"/hibernate", "off"}).erreur);
    ASSERT_FALSE(r.Appliquer());
    EXPECT_FALSE(aSauvegarde("hibernation")) << "already off: nothing to put back";
    ASSERT_FALSE(r.Annuler());
    EXPECT_TRUE(r.EstActif()) << "undo leaves it off";
    // With powercfg gone, the marker is planted by hand to make undo try. The failure must keep
    // it, so that a later undo can still succeed.
    pc().processus().retirer("powercfg");
    ASSERT_FALSE(sauvegarderJson("hibernation", true));
    EXPECT_EQ(r.Annuler()->texte, "impossible de réactiver l'hibernation");
    EXPECT_TRUE(aSauvegarde("hibernation"));
}

// The plan active before applying must be known: without it undo could not go back, so it
// says so and keeps the backup, and applying refuses to start.
TEST_F(Alimentation, PlanDOrigineInconnu) {
    reglagePlan r(infoEssai("plan-alim"));
    // The origin is empty but the applied plan is known, so undo can tell what was set and not
    // what to return to.
    const sauvegardePlan inconnu{"", guidPerformancesElevees};
    ASSERT_FALSE(sauvegarder("plan-alim", inconnu));
    const auto e = r.Annuler();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->texte,
              "ancien plan d'alimentation inconnu : choisis-le dans les options d'alimentation "
              "de Windows");
    EXPECT_EQ(*lireSauvegardeJson("plan-alim"), json(inconnu));
    supprimerSauvegarde("plan-alim");

    // The active plan no longer reads as a GUID, so there is no origin to record and applying
    // stops before any change.
    modifier([](json& p) { p["actif"] = "introuvable"; });
    const auto avant = powercfg();
    const auto refus = r.Appliquer();
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->texte, "impossible de lire le plan d'alimentation actif");
    EXPECT_EQ(powercfg(), avant);
    EXPECT_FALSE(aSauvegarde("plan-alim"));
}

// The plan is recorded before it changes: when the data file cannot be written, nothing is
// activated nor copied.
TEST_F(Alimentation, PlanSauvegardeAvantLeChangement) {
    // A visible plan is activated directly and a hidden one is copied first. Both paths must store
    // the backup before they act, and the copy itself counts as a change.
    for (const bool cache : {false, true}) {
        SCOPED_TRACE(cache ? "plan caché" : "plan visible");
        modifier([&](json& p) { plan(p, guidPerformancesElevees)["cache"] = cache; });
        pc().systeme().definirVariable("LOCALAPPDATA", dossier() + "/absent");
        const auto avant = powercfg();
        reglagePlan r(infoEssai("plan-alim"));
        ASSERT_TRUE(r.Appliquer());
        EXPECT_EQ(powercfg(), avant);
        supprimerSauvegarde("plan-alim");
    }
}

// Undo writes the recorded plan, then the active one when it carries this setting's value:
// a refusal of either is reported and the backup kept for the next undo.
TEST_F(Alimentation, ParametreAnnulationRefuseeGardeLaSauvegarde) {
    ASSERT_FALSE(procMinimum.Appliquer());
    lancer("powercfg", {"/setactive", guidPerformancesElevees});
    // Both plans now hold the setting's value, so undo has two writes to make and each can be
    // refused in turn.
    ASSERT_FALSE(procMinimum.Appliquer());
    for (const auto& refuse : {planEquilibre, std::string(guidPerformancesElevees)}) {
        SCOPED_TRACE(refuse);
        // Replaces the simulated powercfg: a write to the chosen plan fails, and other commands go
        // to the usual simulation. refuse is captured by copy because the stored function can
        // outlive this pass of the loop.
        pc().processus().definir("powercfg", [&, refuse](const AppelOutil& appel) {
            const auto& a = appel.arguments;
            if (a.size() > 1 && a[0] == "/setacvalueindex" && a[1] == refuse) {
                return ReponseOutil{"Invalid Parameters\r\n", 1};
            }
            ReponseOutil reponse;
            pc().modifierEtatOutils(
                [&](json& e) { reponse = executerOutil(e, "powercfg", a, {&pc().registre()}); });
            return reponse;
        });
        // The second pass works from the backup that the first failed undo left. There the
        // recorded plan is written and the active one refused, which must still count as a
        // failure.
        const auto e = procMinimum.Annuler();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->texte, "paramètre non disponible sur ce PC");
        EXPECT_TRUE(aSauvegarde("boost-cpu-min"));
    }
}
