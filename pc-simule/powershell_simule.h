#pragma once
// PowerShell as the program runs it: the script given on the command line is matched against
// the program's own fixed scripts and answered from the fixture, filed under
// "outils" > "powershell" > "reponses" > identifier, as a text or as {"sortie", "code"}. A script
// that changes the PC and has no answer there acts on the tools' state: removing the widgets
// package removes it from the system packages (paquets_simule.h); restore points are kept
// (restauration_simulee.h). A script filed under "suspendus" > identifier with a number of
// milliseconds hangs that long first.
#include "outil_simule.h"

#include <optional>
#include <string>
#include <vector>

// The script of a command line, without the error-silencing prefix `ps` puts in front;
// none when the arguments carry no script.
std::optional<std::string> scriptPowershell(const std::vector<std::string>& arguments);
// An unknown script prints nothing, succeeds, and is listed under "inconnus" for tests.
ReponseOutil powershellSimule(json& etat, const std::vector<std::string>& arguments,
                              const EffetsOutil& effets = {});
