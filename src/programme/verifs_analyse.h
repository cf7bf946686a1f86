#pragma once
// The analyses' tests: each looks at one side of the PC on the run's worker and returns its
// findings, each with its category and key set here. What they read of the interface's state
// goes through steps run on the interface thread.
#include "diagnostics/verif.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// How long a tool the tests run may take before the test goes on without its answer.
inline constexpr std::chrono::seconds delaiOutilAnalyse{30};

// The quick checks' findings: the snapshot and the startup list taken on the run's worker, the
// checks made on the interface thread.
std::vector<Verif> verificationsDuPC();
// What the base test runs: `verificationsDuPC`, unless a test gives another.
extern std::function<std::vector<Verif>()> verificationsDeBase;

std::vector<Verif> testBase();
std::vector<Verif> testCharge();
std::vector<Verif> testWindows();
std::vector<Verif> testDisques();
std::vector<Verif> testPilote();
std::vector<Verif> testPlantages();
std::vector<Verif> testGPUTemp();
std::vector<Verif> testSousCharge();
std::vector<Verif> testReseau();
std::vector<Verif> testOptimisations();
std::vector<Verif> testJeux();
std::vector<Verif> testBIOS();

// One finding, as every test makes it.
Verif constat(const std::string& categorie, const std::string& cle, const std::string& titre,
              const std::string& detail, int etat, const std::string& bouton = {},
              std::function<void()> action = {});

// The findings' actions. Interface thread.
// The processor boost: the catalogue's setting when recommended on this PC, and the second
// ceiling, both with their backups, in one task.
void corrigerBoostCPU();
// The graphics vendor's driver page for that adapter, in the default browser.
void ouvrirPagePilote(const std::string& adaptateur);
// The page an adapter's name leads to: NVIDIA's, AMD's or Intel's.
std::string pagePilote(const std::string& adaptateur);
