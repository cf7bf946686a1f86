// Tasks behind the busy overlay, and closures handed to the interface thread. The test thread
// plays the interface thread: it drains the queue once a worker has woken the window.
#include "interface/tache.h"

#include "core/globales.h"
#include "ui_soutien.h"

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace {
using namespace std::chrono_literals;

class Taches : public TestUI {
  protected:
    // Until the window's n-th wake-up: a worker has queued its closure.
    void attendreReveil(int n) {
        for (int i = 0; i < 10000 && pc().fenetre().reveils() < n; ++i) {
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_GE(pc().fenetre().reveils(), n) << "no closure came from the worker";
    }

    // A work that blocks until the test lets it go.
    std::function<etapeResultat()> travailRetenu() {
        return [fin = liberation.get_future().share()] {
            fin.wait();
            return etapeResultat{};
        };
    }

    std::promise<void> liberation;
};
}  // namespace

TEST_F(Taches, UneSecondeTacheEstRefuseeEtSonTravailNeTourneJamais) {
    const int invalidations = pc().fenetre().invalidations();
    ASSERT_TRUE(tache("Activation", travailRetenu()));
    EXPECT_TRUE(ui.occupe);
    EXPECT_EQ(ui.texteOccupe, "Activation");
    EXPECT_GT(pc().fenetre().invalidations(), invalidations);

    std::atomic<bool> secondeLancee = false;
    EXPECT_FALSE(tache("Désactivation", [&] {
        secondeLancee = true;
        return etapeResultat{};
    }));
    EXPECT_EQ(ui.texteOccupe, "Activation");

    liberation.set_value();
    attendreReveil(1);
    viderFileUI();
    EXPECT_FALSE(ui.occupe);
    EXPECT_FALSE(secondeLancee);
    EXPECT_EQ(pc().fenetre().reveils(), 1);
}

// Plain workers too: a crash never ends the process, and the step that ends a worker's run
// (its "in progress" flag) runs all the same.
TEST_F(Taches, UnPlantageDevientUnToastDErreur) {
    int fins = 0;
    const std::pair<const char*, std::function<void(std::function<etapeResultat()>)>> lanceurs[] = {
        {"tâche", [](auto travail) { ASSERT_TRUE(tache("Analyse", std::move(travail))); }},
        {"travailleur simple", [](auto travail) { enArrierePlan(std::move(travail)); }},
        {"travailleur avec fin",
         [&fins](auto travail) { enArrierePlan(std::move(travail), [&fins] { ++fins; }); }},
    };
    const struct {
        const char* cas;
        std::function<etapeResultat()> travail;
        const char* toast;
    } cas[] = {
        {"exception standard", []() -> etapeResultat { throw std::runtime_error("disque plein"); },
         "Erreur inattendue : disque plein"},
        {"autre valeur", []() -> etapeResultat { throw 42; },
         "Erreur inattendue : exception inconnue"},
    };
    int reveils = 0;
    for (const auto& [lanceur, lancer] : lanceurs) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(lanceur) + ", " + c.cas);
            ui.texteToast.clear();
            lancer(c.travail);
            attendreReveil(++reveils);
            viderFileUI();
            EXPECT_FALSE(ui.occupe);
            EXPECT_EQ(ui.texteToast, c.toast);
            EXPECT_TRUE(ui.toastErreur);
        }
    }
    EXPECT_EQ(fins, 2);
}

// The busy state ends before the result step runs, so that step may start the next task.
TEST_F(Taches, LEtapeDeResultatPeutLancerUneAutreTache) {
    std::optional<bool> occupeVu;
    bool secondeAcceptee = false;
    ASSERT_TRUE(tache("Première", [&, suite = travailRetenu()] {
        return etapeResultat([&, suite] {
            occupeVu = ui.occupe;
            secondeAcceptee = tache("Seconde", suite);
        });
    }));
    attendreReveil(1);
    viderFileUI();
    EXPECT_EQ(occupeVu, false);
    EXPECT_TRUE(secondeAcceptee);
    EXPECT_TRUE(ui.occupe);
    EXPECT_EQ(ui.texteOccupe, "Seconde");

    liberation.set_value();
    attendreReveil(2);
    viderFileUI();
    EXPECT_FALSE(ui.occupe);
}

TEST_F(Taches, SansEtapeDeResultatLOccupationFinitEtLaFenetreSeRepeint) {
    ASSERT_TRUE(tache("Nettoyage", [] { return etapeResultat{}; }));
    attendreReveil(1);
    const int avant = pc().fenetre().invalidations();
    viderFileUI();
    EXPECT_FALSE(ui.occupe);
    EXPECT_GT(pc().fenetre().invalidations(), avant);
    EXPECT_TRUE(ui.changement);
}

TEST_F(Taches, SurUIAttendreRevientApresLaFermeture) {
    std::atomic<bool> revenu = false;
    std::thread::id executeePar;
    std::thread ouvrier([&] {
        surUIAttendre([&] { executeePar = std::this_thread::get_id(); });
        revenu = true;
    });
    attendreReveil(1);
    EXPECT_FALSE(revenu) << "nothing has drained the queue yet";
    viderFileUI();
    ouvrier.join();
    EXPECT_TRUE(revenu);
    EXPECT_EQ(executeePar, std::this_thread::get_id());
}

TEST_F(Taches, SansFenetreLaFileSeRemplitQuandMeme) {
    installerPlateforme(Plateforme{});
    bool execute = false;
    surUI([&] { execute = true; });
    fileUI.vider();
    EXPECT_TRUE(execute);
}

TEST_F(Taches, VoileDOccupation) {
    const struct {
        const char* libelle;
        float largeur;
    } cas[] = {
        {"Activation", 300},
        // 40 semibold characters at 15: 300 units, plus 110.
        {"Application de toutes les optimisations.", 410},
    };
    dessin d{surface};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.libelle);
        reinitialiserUI();
        surface.effacer();
        ui.texteOccupe = c.libelle;
        ui.dureeImage = 0.02F;
        dessinerOccupe(d);
        dessinerOccupe(d);
        EXPECT_TRUE(ui.animEnCours);
        const float gauche = 702 - c.largeur / 2;
        const auto& ops = surface.operations();
        ASSERT_EQ(ops.size(), 12u);
        EXPECT_EQ(ops[0].pinceau.couleur, 0xA0070B14u);
        const auto& arc = std::get<ArcChemin>(ops[11].chemin.morceaux.at(0));
        EXPECT_FLOAT_EQ(arc.debut, 16) << "400 degrees a second, two frames of 20 ms";
        EXPECT_FLOAT_EQ(arc.balayage, 100);
        EXPECT_FLOAT_EQ(arc.boite.x, gauche + 42 - 13);
        const auto texte = surface.texteDessine(c.libelle);
        ASSERT_TRUE(texte);
        EXPECT_FLOAT_EQ(texte->rect.x, gauche + 70);
        EXPECT_FLOAT_EQ(texte->rect.w, c.largeur - 90);
    }
}

// A hung child must not keep the overlay, nor the window from closing: past its limit the
// task is abandoned, and its result, should it come, is dropped.
TEST_F(Taches, TacheTropLongueAbandonneeEtFenetreFermableDeNouveau) {
    bool etapeVenue = false;
    ASSERT_TRUE(tache(
        "Désinstallation de Lanterne",
        [fin = liberation.get_future().share(), &etapeVenue] {
            fin.wait();
            return etapeResultat([&etapeVenue] { etapeVenue = true; });
        },
        30s));
    EXPECT_FALSE(fermetureAcceptee());
    temps += 29;
    seconde();
    EXPECT_TRUE(ui.occupe);
    temps += 2;
    seconde();
    EXPECT_FALSE(ui.occupe);
    EXPECT_EQ(ui.texteToast, "L'opération a pris trop de temps : elle a été abandonnée.");
    EXPECT_TRUE(ui.toastErreur);
    EXPECT_TRUE(fermetureAcceptee());

    std::promise<void> suivanteLiberee;
    ASSERT_TRUE(tache("Suivante", [fin = suivanteLiberee.get_future().share()] {
        fin.wait();
        return etapeResultat{};
    }));
    const int reveils = pc().fenetre().reveils();
    liberation.set_value();
    attendreReveil(reveils + 1);
    viderFileUI();
    EXPECT_FALSE(etapeVenue);
    EXPECT_TRUE(ui.occupe) << "the next task's overlay stays";
    EXPECT_EQ(ui.texteOccupe, "Suivante");
    suivanteLiberee.set_value();
    attendreReveil(reveils + 2);
    viderFileUI();
    EXPECT_FALSE(ui.occupe);
}
