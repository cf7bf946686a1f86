#pragma once
// The main executable of a game folder: its biggest executable that is not a tool.
#include <string>

// Empty when the folder is a drive root, a forbidden folder, missing, or holds no executable
// of at least 64 KiB. The walk visits at most 30,000 entries, enters folders at most 5 levels
// down and never enters a link.
std::string exePrincipal(const std::string& dossier);
