#pragma once
// What a stand-in program does under Wine: the tool's answer from the state file, which keeps
// the tools' state between runs and journals every call for the end-to-end tests.
#include "outil_simule.h"

#include <string>
#include <vector>

// The state file: the environment variable VELLUMTIDE_SIMU, or C:\vellumtide-simu\etat.json.
std::string cheminEtatSimule();
// Loads the state (a missing file is an empty state), runs the tool, saves the state back.
// An unreadable state file fails without touching it.
ReponseOutil executerSubstitut(const std::string& cheminEtat, const std::string& outil,
                               const std::vector<std::string>& arguments,
                               const EffetsOutil& effets = {});
