// The overclock, the fans and the session marker across the program's own life: a start after
// a run that ended badly, the full close, and the closing reminder's launches.
#include "attente.h"
#include "core/globales.h"
#include "gpu/carte_simulee.h"
#include "gpu/gpuoc.h"
#include "gpu/nvapi.h"
#include "gpu/veille_ventilo.h"
#include "interface/modale.h"
#include "interface/tache.h"
#include "interface/ui.h"
#include "programme/fermeture.h"
#include "programme/rappel.h"
#include "programme/reprise_oc.h"
#include "programme/ventilateur.h"

#include <chrono>
#include <future>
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
        // The full close's worker ends before the PC.
        attendreQue([&] { return !(sessionOuverte() && programmeFerme); });
        arreterVentilo();
        CarteNV::TearDown();
    }
    // The start-up worker's result reaches the window through its queue.
    void attendreReveil() {
        attendreQue([&] { return pc().fenetre().reveils() != reveilsVus; });
        ASSERT_GT(pc().fenetre().reveils(), reveilsVus);
        reveilsVus = pc().fenetre().reveils();
        viderFileUI();
    }
    // The overclock's part of a start: the data file as the new process reads it.
    void demarrer() {
        programmeFerme = false;
        fileUI.rouvrir();
        chargerDonneesIci();
        reveilsVus = pc().fenetre().reveils();
        initOC(ouvrirSession());
        attendreReveil();
    }
    // The dialog's button, as a click gives it: the dialog closes, then its action runs and
    // any task it starts ends.
    void repondre(const std::string& texte) {
        ASSERT_TRUE(ui.modaleCourante);
        const auto boutons = ui.modaleCourante->boutons;
        fermerModale();
        for (const auto& b : boutons) {
            if (b.texte == texte) b.action();
        }
        while (ui.occupe) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        viderFileUI();
    }
    void attendreVentilateurs(bool automatiques) {
        attendreQue([&] { return toutAuto() == automatiques; });
    }
    int reveilsVus = 0;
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
    initOC(ouvrirSession());
    attendreReveil();
    EXPECT_EQ(offsetsP0(nv()), (Offsets{0, 0}));
    EXPECT_FALSE(aSauvegarde(cleOC));
    EXPECT_TRUE(ocChoisi().has_value());
    EXPECT_TRUE(modaleOuverte());
    EXPECT_TRUE(sessionOuverte());
}

TEST_F(VieOC, DemarrageApresUneFermetureComplete) {
    memoriserOC(sauvegardeOC{100, 500});
    initOC(ouvrirSession());
    attendreReveil();
    EXPECT_EQ(offsetsP0(nv()), (Offsets{100'000, 500'000}));
    EXPECT_FALSE(modaleOuverte());
    EXPECT_TRUE(sessionOuverte());
}

TEST_F(VieOC, FermetureCompleteRemetTout) {
    memoriserOC(sauvegardeOC{100, 500});
    initOC(ouvrirSession());
    attendreReveil();
    memoriserVentilo("performance", 60);
    demarrerVentilo();
    attendreQue([&] { return !toutAuto(); });
    ASSERT_FALSE(toutAuto());
    fermetureComplete();
    EXPECT_TRUE(toutAuto());
    EXPECT_EQ(offsetsP0(nv()), (Offsets{0, 0}));
    EXPECT_FALSE(aSauvegarde(cleOC));
    EXPECT_TRUE(ocChoisi().has_value());
    EXPECT_FALSE(sessionOuverte());
}

// A crash, then a start whose question is left unanswered by a full close: the next start
// still leaves the card alone and asks again, and only the answer brings the offsets back.
TEST_F(VieOC, QuestionSansReponseReposeeAuLancementSuivant) {
    memoriserOC(sauvegardeOC{100, 500});
    initOC(ouvrirSession());
    attendreReveil();
    ASSERT_EQ(offsetsP0(nv()), (Offsets{100'000, 500'000}));
    // The process is killed: no full close.

    demarrer();
    EXPECT_EQ(offsetsP0(nv()), (Offsets{0, 0}));
    ASSERT_TRUE(modaleOuverte());
    fermerModale();  // Alt+F4, or another dialog in its place
    ASSERT_TRUE(fermetureComplete());

    demarrer();
    EXPECT_EQ(offsetsP0(nv()), (Offsets{0, 0})) << "réappliqué sans réponse";
    ASSERT_TRUE(modaleOuverte()) << "la question n'est pas reposée";
    repondre("Remettre l'overclock");
    EXPECT_EQ(offsetsP0(nv()), (Offsets{100'000, 500'000}));
    ASSERT_TRUE(fermetureComplete());

    // Answered: the next start after a full close applies the choice without asking.
    demarrer();
    EXPECT_EQ(offsetsP0(nv()), (Offsets{100'000, 500'000}));
    EXPECT_FALSE(modaleOuverte());
}

TEST_F(VieOC, RemettreSansChoixLeDit) {
    memoriserOC(std::nullopt);
    remettreOC();
    EXPECT_FALSE(ui.occupe);
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_EQ(ui.texteToast,
              "Aucun overclock retenu à remettre : choisis-le dans l'onglet RÉGLAGES GPU.");
}

// A repaint of the fan tab after the full close (Windows ending the session runs it while the
// window still takes messages) starts no watch: the fans stay with the driver.
TEST_F(VieOC, AucuneVeilleApresLaFermetureComplete) {
    memoriserVentilo("performance", 60);
    demarrerVentilo();
    attendreVentilateurs(false);
    ASSERT_FALSE(toutAuto());
    ASSERT_TRUE(fermetureComplete());
    ASSERT_TRUE(toutAuto());
    demarrerVentilo();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(toutAuto());
}

// Coolers a crashed run left manual go back to the driver at the next start, even with the
// automatic mode stored; after a full close they are left alone.
TEST_F(VieOC, VentilateursManuelsRendusApresUneFinInattendue) {
    const auto manuels = [this] {
        nv().modifierCarte([](json& carte) {
            for (auto& v : carte["ventilateurs"]) {
                v["manuel"] = true;
                v["niveau"] = 90;
            }
        });
    };
    memoriserVentilo("", 0);
    manuels();
    reprendreVentilo(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(toutAuto()) << "une fin propre ne touche à rien";
    reprendreVentilo(false);
    attendreVentilateurs(true);
    EXPECT_TRUE(toutAuto());
}

// A driver call that never returns does not hold the full close past its deadline; the run
// then stays marked open, for the next start to mend.
TEST_F(VieOC, FermetureCompleteAUneEcheance) {
    ouvrirSession();
    memoriserVentilo("performance", 60);
    demarrerVentilo();
    attendreVentilateurs(false);
    std::promise<void> relache;
    auto suite = relache.get_future().share();
    nv().avantAppel([suite](std::uint32_t fonction) {
        if (fonction == fnNV::regleVentilateurs) suite.wait();
    });
    auto fermeture = std::async(std::launch::async,
                                [] { return fermetureComplete(std::chrono::milliseconds(50)); });
    const bool revenue = fermeture.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    relache.set_value();
    ASSERT_TRUE(revenue) << "la fermeture attend le pilote";
    EXPECT_FALSE(fermeture.get());
    attendreQue([&] { return !sessionOuverte(); });
    nv().avantAppel(nullptr);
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
