// The one-second tick with the live figures (processor, memory, drive, the graphics card's
// load from its worker) over VELLUMTIDE_DUREE_TIC seconds (60 by default): the process's
// processor time while a page shows them (a tick every second) and while the window is
// minimised (no tick: the timer is stopped, the card's worker ends after 5 s). Host only: the
// process clock counts every thread there. Prints figures; asserts nothing.
#include "programme/tic.h"
#include "core/donnees.h"
#include "diagnostics/systeme.h"
#include "pc_du_banc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace {
double msProcesseur() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Processor milliseconds over `secondes`, ticking every second or not at all.
double mesurer(int secondes, bool affiche) {
    const double debut = msProcesseur();
    auto prochaine = std::chrono::steady_clock::now();
    for (int s = 0; s < secondes; ++s) {
        if (affiche) chaqueSeconde();
        prochaine += std::chrono::seconds(1);
        std::this_thread::sleep_until(prochaine);
    }
    return msProcesseur() - debut;
}
}  // namespace

int main() {
    const char* env = std::getenv("VELLUMTIDE_DUREE_TIC");
    const int secondes = env && *env ? std::max(1, std::atoi(env)) : 60;
    installerPlateforme(plateformeDuBanc());
    chargerDonnees();
    utilisationCPU();
    chaqueSeconde();
    const double affiche = mesurer(secondes, true);
    std::printf(
        "[ chiffres ] tic, page affichée : %.1f ms de processeur en %d s (%.3f %% d'un cœur), "
        "%.2f ms par tic ; charge GPU lue : %s, %zu échantillons\n",
        affiche, secondes, affiche / (10.0 * secondes), affiche / secondes,
        mesures.gpu ? "oui" : "non", mesures.histGPU.size());
    const double reduit = mesurer(secondes, false);
    std::printf(
        "[ chiffres ] tic, fenêtre réduite : %.1f ms de processeur en %d s (%.3f %% d'un cœur)\n",
        reduit, secondes, reduit / (10.0 * secondes));
    oublierMesureGPU();
    installerPlateforme({});
    return 0;
}
