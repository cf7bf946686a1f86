#pragma once
// Interface tests: a fresh interface state on the demo PC, a clock the test moves, and
// frames drawn into a recording surface.
#include "core/win32.h"
#include "interface/evenements.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/tache.h"
#include "interface/ui.h"
#include "interface/utilisateur.h"
#include "programme/jeux.h"
#include "programme/restauration.h"
#include "programme/tic.h"
#include "screens/overclock.h"
#include "surface_enregistree.h"
#include "test_pc.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

class TestUI : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        reinitialiserUI();
        lireLibelleUtilisateur();
        echelle = 1.0F;
        horlogeReelle = horlogeUI;
        horlogeUI = [this] { return temps; };
        if (langueCourante() != "fr") changerLangue();
    }

    void TearDown() override {
        // The tools page reads the restore points on a worker: it must end before the PC.
        while (pointsAffiches.chargementLance && !pointsAffiches.charge) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        pointsAffiches = {};
        // So do the home page's games reading and the disk search an empty games page starts.
        while ((jeuxAffiches.lectureAccueil && !jeuxAffiches.lectureAccueilFinie) ||
               jeuxAffiches.recherche) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        jeuxAffiches = {};
        // A tick's graphics reading runs on a worker that reads the PC.
        oublierMesureGPU();
        horlogeUI = horlogeReelle;
        reinitialiserUI();
        TestPCDemo::TearDown();
    }

    // The overclock page in its window, on that tab, over the data file of the test's PC.
    void ouvrirPageOC(int onglet) {
        chargerDonneesIci();
        creerFenetre();
        // The window took the display's scale: clicks here are in logical units.
        echelle = 1;
        overclock = {};
        allerPage(numeroPage::overclock);
        if (onglet != 0) choisirOngletOC(onglet);
    }

    // One frame, `ecart` seconds after the previous one.
    SurfaceEnregistree& image(double ecart = 0.016) {
        temps += ecart;
        surface.effacer();
        peindreCadre(surface);
        apresPeinture();
        return surface;
    }

    // A click at a logical point: press, release.
    void cliquer(float x, float y) {
        sourisBas(static_cast<int>(x), static_cast<int>(y));
        sourisHaut(static_cast<int>(x), static_cast<int>(y));
    }

    std::vector<std::string> idsDesZones() const {
        std::vector<std::string> ids;
        for (const auto& z : ui.zones) ids.push_back(z.id);
        return ids;
    }

    // Clicks the middle of the zone of that id in the last frame drawn.
    void cliquerZone(const std::string& id) {
        for (const auto& z : ui.zones) {
            if (z.id == id) {
                cliquer(z.x + z.w / 2, z.y + z.h / 2);
                return;
            }
        }
        ADD_FAILURE() << "pas de zone " << id;
    }

    // Waits for the running task, draining the interface queue as the window would.
    void attendreTache() {
        while (ui.occupe) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        viderFileUI();
    }

    bool aZone(const std::string& id) const {
        return std::any_of(ui.zones.begin(), ui.zones.end(),
                           [&](const zone& z) { return z.id == id; });
    }

    double temps = 100;
    std::function<double()> horlogeReelle;
    SurfaceEnregistree surface;
};
