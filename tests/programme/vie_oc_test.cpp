// The overclock, the fans and the session marker across the program's own life: a start after
// a run that ended badly, the full close, and the closing reminder's launches.
#include "core/globales.h"
#include "gpu/carte_simulee.h"
#include "gpu/gpuoc.h"
#include "gpu/veille_ventilo.h"
#include "interface/modale.h"
#include "interface/tache.h"
#include "programme/fermeture.h"
#include "programme/rappel.h"
#include "programme/reprise_oc.h"
#include "programme/ventilateur.h"

#include <chrono>
#include <thread>

namespace {
void definirOffsets(NvidiaSimule& nv, Offsets o) {
    nv.modifierCarte([&](json& carte) {
        auto& horloges = carte["pstates"]["etats"][0]["horloges"];
        horloges[0]["offset"] = o.coeur;
        horloges[1]["offset"] = o.memoire;
    });
}

bool sessionOuverte() {
    const auto verrou = verrouillerDonnees();
    return donnees.SessionOuverte;
}
}  // namespace

class VieOC : public CarteNV {
  protected:
    void TearDown() override {
        fermerModale();
        globales.demarrage = false;
        CarteNV::TearDown();
    }
    // The start-up worker's result reaches the window through its queue.
    void attendreReveil() {
        for (int i = 0; i < 5000 && pc().fenetre().reveils() == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GT(pc().fenetre().reveils(), 0);
        viderFileUI();
    }
    bool toutAuto() {
        const auto carte = nv().carte();
        for (const auto& v : carte["ventilateurs"]) {
            if (v.value("manuel", false)) return false;
        }
        return true;
    }
};

TEST_F(VieOC, DemarrageApresUneFinInattendue) {
    {
        auto verrou = verrouillerDonnees();
        donnees.SessionOuverte = true;
        ASSERT_FALSE(ecrireDonnees());
    }
    memoriserOC(sauvegardeOC{100, 500});
    ASSERT_FALSE(sauvegarder(cleOC, sauvegardeOC{0, 0}));
    definirOffsets(nv(), {100'000, 500'000});
    initOC();
    attendreReveil();
    EXPECT_EQ(offsetsP0(nv()), (Offsets{0, 0}));
    EXPECT_FALSE(aSauvegarde(cleOC));
    EXPECT_TRUE(ocChoisi().has_value());
    EXPECT_TRUE(modaleOuverte());
    EXPECT_TRUE(sessionOuverte());
}

TEST_F(VieOC, DemarrageApresUneFermetureComplete) {
    memoriserOC(sauvegardeOC{100, 500});
    initOC();
    attendreReveil();
    EXPECT_EQ(offsetsP0(nv()), (Offsets{100'000, 500'000}));
    EXPECT_FALSE(modaleOuverte());
    EXPECT_TRUE(sessionOuverte());
}

TEST_F(VieOC, FermetureCompleteRemetTout) {
    memoriserOC(sauvegardeOC{100, 500});
    initOC();
    attendreReveil();
    memoriserVentilo("performance", 60);
    demarrerVentilo();
    for (int i = 0; i < 5000 && toutAuto(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(toutAuto());
    fermetureComplete();
    EXPECT_TRUE(toutAuto());
    EXPECT_EQ(offsetsP0(nv()), (Offsets{0, 0}));
    EXPECT_FALSE(aSauvegarde(cleOC));
    EXPECT_TRUE(ocChoisi().has_value());
    EXPECT_FALSE(sessionOuverte());
}

TEST_F(VieOC, RappelAuxBonsLancements) {
    std::vector<int> rappels;
    for (int lancement = 1; lancement <= 12; ++lancement) {
        rappelFermeture();
        if (modaleOuverte()) rappels.push_back(lancement);
        fermerModale();
    }
    EXPECT_EQ(rappels, (std::vector<int>{2, 7, 12}));

    // A start by the logon task neither counts nor reminds.
    globales.demarrage = true;
    for (int i = 0; i < 5; ++i) rappelFermeture();
    EXPECT_FALSE(modaleOuverte());
    const auto verrou = verrouillerDonnees();
    EXPECT_EQ(donnees.Lancements, 12);
}
