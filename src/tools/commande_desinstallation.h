#pragma once
// Which command line uninstalls an application without asking, where its installer allows.
#include "plateforme/processus.h"
#include "tools/applications.h"

#include <chrono>
#include <string>
#include <string_view>

// The executable's path in a command line: between leading double quotes, or up to the
// first ".exe", or the whole trimmed text.
std::string exeDeCommande(std::string_view ligne);
// True when the file holds the bytes "Nullsoft"; false when it cannot be read or is larger
// than 64 MiB.
bool estNSIS(const std::string& chemin);
// The registered quiet command; MSI's /x with /qn; NSIS's /S; Inno's /VERYSILENT; or the
// uninstall command as it is.
std::string commandeSilencieuse(const appInstallee& app);
// True when the command holds, outside double quotes, a character cmd.exe would take for an
// operator: & | < > ^ or a line break.
bool operateurHorsGuillemets(std::string_view commande);
// Runs an uninstall command with the rights of `jeton`, for at most `delai`: the executable
// it starts with directly when it exists (a bare name from the system folders), or else
// through cmd.exe. Refused, and nothing run, when it holds a shell operator.
Statut executerDesinstallation(const std::string& commande, Jeton jeton,
                               std::chrono::milliseconds delai);
