#pragma once
// One run of an analysis: its tests in order, each within its time limit, and the report
// they make together.
#include "diagnostics/verif.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct testDiag {
    std::string cat;  // the category of the finding made when the test cannot answer
    std::string nom;  // shown while it runs
    std::function<std::vector<Verif>()> f;
    // Past it the test is given up: its tools may hang, the run must not.
    std::chrono::milliseconds delai = std::chrono::seconds(60);
};

struct suiviTests {
    // Before test i of n.
    std::function<void(int i, int n, const std::string& nom)> avant;
    // The title of the finding that stands for a test that threw or ran out of time, made
    // from the test's name (translated above this layer).
    std::function<std::string(const std::string& nom)> titreEchec;
    std::function<std::string()> detailEchec;
};

// Runs every test even when one throws or hangs; the findings kept once per key (the first
// wins), problems first, then advice, then fine, each severity in test order.
std::vector<Verif> executerTests(const std::vector<testDiag>& tests, const suiviTests& suivi);
// The first finding of each key, in order; a finding without a key is always kept.
std::vector<Verif> dedoublonner(std::vector<Verif> verifs);
void trierParEtat(std::vector<Verif>& verifs);
// 100 - 12 per problem - 4 per advice, never below 0.
int noteVerifs(const std::vector<Verif>& verifs);
