#pragma once
// PowerShell as the program runs it: the script given on the command line is matched against
// the program's own fixed scripts and answered from the fixture, filed under
// "outils" > "powershell" > "reponses" > identifier, as a text or as {"sortie", "code",
// "attente_ms"}, the last a stand-in that hangs that long before it answers. A script
// that changes the PC and has no answer there acts on the tools' state: removing the widgets
// package removes it from the system packages (paquets_simule.h); restore points are kept
// (restauration_simulee.h). What it prints is in the console's code page (page_oem.h) unless
// the script sets its output to UTF-8, as PowerShell writes to a pipe.
#include "outil_simule.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The script of a command line, without the error-silencing prefix `ps` puts in front;
// none when the arguments carry no script.
std::optional<std::string> scriptPowershell(const std::vector<std::string>& arguments);
// How long the script hangs before it answers: a number of milliseconds filed under
// "suspendus" > identifier, how tests meet a tool that does not come back. The callers wait
// outside the state's lock, so a hung or ended stand-in never holds it.
std::chrono::milliseconds suspensionPowershell(const json& etat,
                                               const std::vector<std::string>& arguments);
// An unknown script prints nothing, succeeds, and is listed under "inconnus" for tests.
ReponseOutil powershellSimule(json& etat, const std::vector<std::string>& arguments,
                              const EffetsOutil& effets = {});
