#pragma once
// Which command line uninstalls an application without asking, where its installer allows.
#include "tools/applications.h"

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
