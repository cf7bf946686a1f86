#pragma once
// The three analyses and their state. Interface thread: the state belongs to it, the run's
// worker reaches it through queued steps only.
#include "diagnostics/verif.h"

#include <array>
#include <optional>
#include <string>

inline constexpr int nombreAnalyses = 3;  // 0 quick, 1 complete, 2 optimisation

struct etatAnalyses {
    int enCours = -1;         // the kind running, -1 for none
    std::string testEnCours;  // the running test's French name
    double fraction = 0;      // 0 to 1
    std::array<std::optional<rapportAnalyse>, nombreAnalyses> rapports;
    // The performance test runs: its figures must not be measured beside an analysis' load.
    bool performanceEnCours = false;
};
extern etatAnalyses analyses;

// Starts a run of that kind; ignored while any analysis or the performance test runs.
void lancerAnalyse(int genre);
// The PC's note of a report: 100 - 12 per problem - 4 per advice, never below 0.
int noteRapport(const rapportAnalyse& rapport);
