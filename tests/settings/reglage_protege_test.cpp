/*
 * Checks the wrapper that advises against a setting on certain PCs. The tests put a counting fake
 * inside a reglageProtege together with a function that returns a reason, then look at what
 * reaches the fake. A non-empty reason replaces the description and makes applying wait for a
 * confirmation, while undo and the active state go straight through. Confirmations are filed by ID
 * outside the wrapper, so the tests use distinct IDs to stay independent. The last two tests cover
 * the processor rules that produce the reasons, and confirmations made from several threads.
 */
#include "settings/reglage_protege.h"

#include "raisons.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Counts what reaches it and answers as told.
class reglageFactice : public Reglage {
  public:
    explicit reglageFactice(std::string id) {
        info_.ID = std::move(id);
        info_.Nom = "Essai";
        info_.Description = "Ce que fait l'essai.";
        info_.Categorie = "perf";
        info_.Redemarrage = true;
        info_.Recommande = true;
    }
    Statut Annuler() override {
        ++annulations;
        return reponse;
    }
    Statut Appliquer() override {
        ++applications;
        return reponse;
    }
    bool EstActif() override { return actif; }
    InfoReglage Info() override { return info_; }

    int applications = 0;
    int annulations = 0;
    bool actif = true;
    // Empty means success. A test puts an error here to see whether the wrapper hands it back
    // unchanged.
    Statut reponse;

  private:
    InfoReglage info_;
};

// Keeps the inner setting reachable beside its wrapper. Both hold the same object, so a counter
// read or an answer set through dedans is the one the wrapper works with.
struct garde {
    std::shared_ptr<reglageFactice> dedans;
    reglageProtege protege;
};

// The reason is copied into the function, which outlives this call. An empty reason stands for a
// setting that nothing advises against.
garde proteger(const std::string& id, std::string raison) {
    auto dedans = std::make_shared<reglageFactice>(id);
    return {dedans, reglageProtege(dedans, [raison] { return raison; })};
}
}  // namespace

TEST(ReglageProtege, DescriptionDeconseillee) {
    const struct {
        std::string raison;
        std::string description;
    } cas[] = {
        {raisonX3D, "D" + raisonX3D.substr(1) + "."},
        {"écran trop lent", "Écran trop lent."},
        {"à éviter", "À éviter."},
        {"Déjà en majuscule", "Déjà en majuscule."},
        {"œuvre à part", "œuvre à part."},  // no capital in Latin-1: kept whole
        {"÷ signe", "÷ signe."},
        {"3 raisons", "3 raisons."},
    };
    // The reason becomes a sentence: first letter raised, full stop added. The accented cases
    // guard the two-byte letters: é is C3 A9 and É is C3 89, but ÷ is C3 B7 and the same shift
    // would turn it into ×.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.raison);
        auto g = proteger("protege-info", c.raison);
        const auto info = g.protege.Info();
        EXPECT_EQ(info.Description, c.description);
        // The fake recommends itself, so a false here can come only from the wrapper.
        EXPECT_FALSE(info.Recommande);
        EXPECT_EQ(info.ID, "protege-info");
        EXPECT_EQ(info.Nom, "Essai");
        EXPECT_EQ(info.Categorie, "perf");
        EXPECT_TRUE(info.Redemarrage);
    }
    auto libre = proteger("protege-libre", "");
    const auto info = libre.protege.Info();
    EXPECT_EQ(info.Description, "Ce que fait l'essai.");
    EXPECT_TRUE(info.Recommande);
}

TEST(ReglageProtege, AppliquerDemandeUneConfirmation) {
    auto g = proteger("protege-appliquer", raisonHybride);
    auto voisin = proteger("protege-voisin", raisonHybride);
    // Nothing is confirmed yet. The refusal is the reason with a capital but, unlike the
    // description, without an added full stop.
    const auto refus = g.protege.Appliquer();
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->texte, "D" + raisonHybride.substr(1));
    EXPECT_EQ(g.dedans->applications, 0);

    confirmerReglage("protege-appliquer");
    EXPECT_FALSE(g.protege.Appliquer());
    EXPECT_EQ(g.dedans->applications, 1);
    // One confirmation lasts: the next apply reaches the fake without another, and its error comes
    // back word for word.
    g.dedans->reponse = echec("Accès refusé.");
    EXPECT_EQ(g.protege.Appliquer()->texte, "Accès refusé.");
    EXPECT_EQ(g.dedans->applications, 2);

    // Same reason, other ID: confirming one setting must not open its neighbour.
    EXPECT_TRUE(voisin.protege.Appliquer());
    EXPECT_EQ(voisin.dedans->applications, 0);

    auto libre = proteger("protege-sans-raison", "");
    EXPECT_FALSE(libre.protege.Appliquer());
    EXPECT_EQ(libre.dedans->applications, 1);
}

TEST(ReglageProtege, AnnulerEtEtatJamaisGardes) {
    auto g = proteger("protege-annuler", raisonX3D);
    EXPECT_TRUE(g.protege.EstActif());
    g.dedans->actif = false;
    EXPECT_FALSE(g.protege.EstActif());
    // Undo needs no confirmation even though a reason is set, and the last check shows that it
    // does not record one either.
    EXPECT_FALSE(g.protege.Annuler());
    EXPECT_EQ(g.dedans->annulations, 1);
    g.dedans->reponse = echec("Accès refusé.");
    EXPECT_EQ(g.protege.Annuler()->texte, "Accès refusé.");
    EXPECT_FALSE(reglageConfirme("protege-annuler"));
}

TEST(ReglageProtege, RaisonDeconseille) {
    auto g = proteger("protege-raison", raisonX3D);
    EXPECT_EQ(raisonDeconseille(g.protege), raisonX3D);
    reglageFactice simple("simple");
    EXPECT_EQ(raisonDeconseille(simple), "");
}

TEST(ReglageProtege, TestsDuCatalogue) {
    const auto cpu = [](bool x3d, bool multiCache, bool hybride) {
        infosProcesseur i;
        i.X3D = x3d;
        i.MultiCache = multiCache;
        i.Hybride = hybride;
        return i;
    };
    const struct {
        const char* nom;
        infosProcesseur cpu;
        std::string sensible, hybride;
    } cas[] = {
        {"ordinaire", cpu(false, false, false), "", ""},
        {"X3D à un cache", cpu(true, false, false), "", ""},
        {"deux caches sans X3D", cpu(false, true, false), "", ""},
        {"X3D à deux caches", cpu(true, true, false), raisonX3D, ""},
        {"hybride", cpu(false, false, true), raisonHybride, raisonHybride},
        {"portable ordinaire",
         [] {
             infosProcesseur i;
             i.Portable = true;
             return i;
         }(),
         "", ""},
    };
    // The X3D reason needs both X3D and several caches; either alone gives nothing. A hybrid
    // processor gets its reason from both functions.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(surCpuSensible(c.cpu), c.sensible);
        EXPECT_EQ(hybrideSeulement(c.cpu), c.hybride);
    }
}

// The interface thread confirms while the apply-all worker reads.
TEST(ReglageProtege, ConfirmationsPartagees) {
    std::vector<std::jthread> fils;
    for (int f = 0; f < 4; ++f) {
        fils.emplace_back([f] {
            for (int i = 0; i < 200; ++i) {
                const std::string id = "protege-fil" + std::to_string(f) + "-" + std::to_string(i);
                confirmerReglage(id);
                EXPECT_TRUE(reglageConfirme(id));
            }
        });
    }
    // Destroying a jthread joins it, so the 800 confirmations are finished before the checks. The
    // index stops at 199, hence 200 was not confirmed.
    fils.clear();
    EXPECT_TRUE(reglageConfirme("protege-fil3-199"));
    EXPECT_FALSE(reglageConfirme("protege-fil3-200"));
}
