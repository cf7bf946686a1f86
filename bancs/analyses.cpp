// Each analysis' wall time on the PC the bench runs on, beside the durations its page states,
// and the longest the interface thread spent on the run's steps meanwhile (each drain of its
// queue: progress, the reads of interface state, the report). The reference ping servers are
// pointed at the loopback. Prints figures; asserts nothing.
#include "core/donnees.h"
#include "fenetre_simulee.h"
#include "gpu/nvreglages.h"
#include "interface/evenements.h"
#include "interface/langue.h"
#include "interface/tache.h"
#include "interface/ui.h"
#include "pc_du_banc.h"
#include "programme/analyse.h"
#include "settings/reglages.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {
using Horloge = std::chrono::steady_clock;
constexpr int tours = 3;
constexpr const char* annoncees[] = {"≈ 10 s", "≈ 1 min", "≈ 20 s"};

double ms(Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Tour {
    double totalMs = 0;
    double pireAttenteMs = 0;
    std::size_t constats = 0;
};

Tour unTour(int genre) {
    Tour t;
    const auto debut = Horloge::now();
    lancerAnalyse(genre);
    while (analyses.enCours != -1) {
        const auto avant = Horloge::now();
        viderFileUI();
        t.pireAttenteMs = std::max(t.pireAttenteMs, ms(Horloge::now() - avant));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    t.totalMs = ms(Horloge::now() - debut);
    const auto& rapport = analyses.rapports[static_cast<std::size_t>(genre)];
    t.constats = rapport ? rapport->verifs.size() : 0;
    return t;
}
}  // namespace

int main() {
#ifdef _WIN32
    _putenv_s("VELLUMTIDE_PING_REFERENCES", "127.0.0.1,127.0.0.2,127.0.0.3");
#else
    setenv("VELLUMTIDE_PING_REFERENCES", "127.0.0.1,127.0.0.2,127.0.0.3", 1);
#endif
    auto plateformeBanc = plateformeDuBanc();
    plateformeBanc.fenetre = std::make_unique<FenetreSimulee>();
    installerPlateforme(std::move(plateformeBanc));
    chargerDonnees();
    initLangue();
    construireReglages(catalogueEtNVIDIA());
    reinitialiserUI();
    infosAffichees = lireInfos();
    infosChargees = true;
    for (int genre = 0; genre < nombreAnalyses; ++genre) {
        std::vector<Tour> mesures;
        for (int i = 0; i < tours; ++i) mesures.push_back(unTour(genre));
        std::sort(mesures.begin(), mesures.end(),
                  [](const Tour& a, const Tour& b) { return a.totalMs < b.totalMs; });
        double pire = 0;
        for (const auto& m : mesures) pire = std::max(pire, m.pireAttenteMs);
        std::printf(
            "[ chiffres ] analyse %d : %.2f s min, %.2f s médiane, %.2f s max (annoncé %s), "
            "%zu constats ; plus longue étape sur le fil de l'interface %.1f ms\n",
            genre, mesures.front().totalMs / 1000, mesures[tours / 2].totalMs / 1000,
            mesures.back().totalMs / 1000, annoncees[genre], mesures.front().constats, pire);
    }
    installerPlateforme({});
    return 0;
}
