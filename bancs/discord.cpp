// The chat presence on the host's demo PC: the worker's processor time over
// VELLUMTIDE_DUREE_DISCORD seconds (60 by default) with no chat program, then the time from a
// peer's start to the first activity frame, with the build's pause between sessions. The
// process clock counts every thread, and only the worker runs. Prints figures; asserts nothing.
#include "programme/discord.h"
#include "core/donnees.h"
#include "pc_du_banc.h"
#include "tubes_simules.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {
double msProcesseurDiscord() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
}  // namespace

int main() {
    const char* env = std::getenv("VELLUMTIDE_DUREE_DISCORD");
    const int secondes = env && *env ? std::max(1, std::atoi(env)) : 60;
    auto p = plateformeDuBanc();
    auto propres = std::make_unique<TubesSimules>();
    TubesSimules& tubes = *propres;
    p.tubes = std::move(propres);
    installerPlateforme(std::move(p));
    chargerDonnees();

    const double debut = msProcesseurDiscord();
    lancerDiscord();
    std::this_thread::sleep_for(std::chrono::seconds(secondes));
    const double repos = msProcesseurDiscord() - debut;
    std::printf(
        "[ chiffres ] discord absent : %.2f ms de processeur en %d s (%.4f %% d'un cœur), "
        "%zu ouvertures de tube essayées\n",
        repos, secondes, repos / (10.0 * secondes), tubes.ouvertures().size());

    // Peers started at several moments of the pause after a session ended.
    double pire = 0;
    for (int decalage = 0; decalage < 15; decalage += 3) {
        std::this_thread::sleep_for(std::chrono::seconds(decalage));
        const auto depart = std::chrono::steady_clock::now();
        auto pair = tubes.servir("\\\\.\\pipe\\discord-ipc-0");
        const auto poignee = pair->lire(8, std::chrono::seconds(30));
        const auto longueur = poignee ? static_cast<unsigned char>((*poignee)[4]) : 0U;
        pair->lire(longueur, std::chrono::seconds(1));
        pair->ecrire(std::string("\x01\0\0\0\0\0\0\0", 8));
        const bool activite = pair->lire(8, std::chrono::seconds(5)).has_value();
        const double duree =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - depart).count();
        pire = std::max(pire, duree);
        std::printf(
            "[ chiffres ] discord démarré %d s après une session : première activité "
            "après %.2f s%s\n",
            decalage, duree, activite ? "" : " (absente)");
        pair->fermer();
        while (!pair->clientFerme()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf(
        "[ chiffres ] discord démarré : au pire %.2f s (pause de %d s entre deux sessions)\n", pire,
        VELLUMTIDE_DISCORD_REPRISE_S);
    arreterDiscord();
    installerPlateforme({});
    return 0;
}
