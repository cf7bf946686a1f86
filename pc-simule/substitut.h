#pragma once
// What a stand-in program does under Wine: the tool's answer from the state file, which keeps
// the tools' state between runs and journals every call for the end-to-end tests.
#include "outil_simule.h"

#include <functional>
#include <string>
#include <vector>

// The state file: the environment variable VELLUMTIDE_SIMU, or C:\vellumtide-simu\etat.json.
std::string cheminEtatSimule();
// Loads the state (a missing file is an empty state), hands it to `modification`, saves it
// back, one stand-in at a time. False, with the file untouched, when it cannot be read; false
// too when it cannot be saved.
bool modifierEtatSimule(const std::string& cheminEtat,
                        const std::function<void(json&)>& modification);
// Loads the state (a missing file is an empty state), runs the tool, saves the state back.
// An unreadable state file fails without touching it.
ReponseOutil executerSubstitut(const std::string& cheminEtat, const std::string& outil,
                               const std::vector<std::string>& arguments,
                               const EffetsOutil& effets = {});
