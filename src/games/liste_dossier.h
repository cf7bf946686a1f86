#pragma once
// A folder's entries in name order, as detection and the disk search walk them.
#include "plateforme/fichiers.h"

#include <optional>
#include <string>
#include <vector>

// Names compared in lower case; none when the folder cannot be listed.
std::optional<std::vector<EntreeDossier>> entreesTriees(const std::string& dossier);
// The path exists and is not a folder.
bool existe(const std::string& chemin);
