#pragma once
// Game mode: while a game runs, browsers, launchers and background programs run below normal
// priority; each gets its own class back when no game runs any more, when game mode is
// switched off and when the program closes.
#include "plateforme/processus.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

// One lowered process, named by its identifier and creation time so that a later process
// given the same identifier is never touched.
struct modifPriorite {
    std::string nom;
    std::uint64_t creation = 0;
    std::uint32_t ancienne = 0;
};

// A name (any case) that counts as a game: the fixed list, a FiveM client, or one of
// `executables` (lower-case file names).
bool estJeu(const std::string& nom, const std::set<std::string>& executables);

// One check against the process list, with the set of game executables of this run.
void verifierPartie(const std::set<std::string>& executables);
void finPartie();
void restaurerPriorites();
// The lower-case executable name of the game running now, empty when none.
std::string jeuEnCours();
// The processes lowered now, by identifier.
std::vector<std::pair<std::uint32_t, modifPriorite>> prioritesAbaissees();

// Runs when the current game starts or ends, from the watch's worker: the card's badge
// changes.
void surChangementPartie(std::function<void()> action);

// Starts the watch: the set of game executables from detection, then a check every
// `periode`. Does nothing while a watch runs, and once the program has closed.
void surveillerParties(std::chrono::milliseconds periode = std::chrono::seconds(4));
// Stops the watch, waiting for a check that runs to finish but not for a detection, then puts
// every priority back. What closing the program does.
void arreterParties();
// After `arreterParties`: waits until its worker has ended, detection included, for whatever
// must outlive the watch (the services it reads). Nothing to wait for while a watch runs.
void attendreFinParties();
