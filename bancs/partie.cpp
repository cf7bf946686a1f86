// One check of game mode with about 300 processes running: the first check while a game runs
// (it lowers every background program), a later one (nothing new to lower), and the restore
// when the game ends. On the simulated PC: the figures are the game-mode logic's own, without
// the system's process list. std::clock is processor time on Linux and elapsed time under
// Windows, the same here: a check never waits. Prints figures; asserts nothing.
#include "games/partie.h"
#include "core/donnees.h"
#include "pc_simule.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {
constexpr int nombreProcessus = 300;
constexpr int repetitions = 200;

// Every fifth process a browser or a launcher, one game in the middle, the rest the system's.
std::vector<ProcessusSimuleVivant> processus() {
    const char* fond[] = {"chrome.exe", "msedge.exe", "steamwebhelper.exe", "discord.exe",
                          "spotify.exe"};
    std::vector<ProcessusSimuleVivant> liste;
    for (int i = 0; i < nombreProcessus; ++i) {
        const auto pid = static_cast<std::uint32_t>(4 * (i + 1));
        std::string nom = i % 5 == 0 ? fond[(i / 5) % 5] : "svchost" + std::to_string(i) + ".exe";
        if (i == nombreProcessus / 2) nom = "cs2.exe";
        liste.push_back({pid, 10'000u + pid, nom});
    }
    return liste;
}

double microsecondes(std::clock_t debut, std::clock_t fin, int fois) {
    return 1e6 * static_cast<double>(fin - debut) / CLOCKS_PER_SEC / fois;
}
}  // namespace

int main() {
    const auto dossier = std::filesystem::temp_directory_path() / "vellumtide-banc-partie";
    std::filesystem::create_directories(dossier);
    PCSimule pc(dossier.generic_string());
    pc.systeme().definirVariable("LOCALAPPDATA", dossier.generic_string());
    installerPlateforme(pc.plateforme());
    chargerDonnees();
    const auto liste = processus();
    const std::set<std::string> executables;

    double premiere = 0;
    double restauration = 0;
    for (int i = 0; i < repetitions; ++i) {
        pc.processus().definirVivants(liste);
        const auto t0 = std::clock();
        verifierPartie(executables);
        const auto t1 = std::clock();
        finPartie();
        const auto t2 = std::clock();
        premiere += microsecondes(t0, t1, repetitions);
        restauration += microsecondes(t1, t2, repetitions);
    }
    const auto abaisses = [&] {
        pc.processus().definirVivants(liste);
        verifierPartie(executables);
        return prioritesAbaissees().size();
    }();
    const auto t0 = std::clock();
    for (int i = 0; i < repetitions; ++i) verifierPartie(executables);
    const double suivante = microsecondes(t0, std::clock(), repetitions);
    finPartie();
    std::printf(
        "[ chiffres ] mode partie, %d processus dont %zu de fond : temps processeur %.1f µs pour "
        "la première vérification (abaisse), %.1f µs pour une suivante, %.1f µs pour tout "
        "remettre (%d fois chacune)\n",
        nombreProcessus, abaisses, premiere, suivante, restauration, repetitions);
    installerPlateforme({});
    return 0;
}
