#pragma once
// What an uninstalled application leaves behind and may be removed: folders and registry keys
// named after it, never a shared folder, never what another application still uses.
#include "tools/applications.h"

#include <string>
#include <string_view>
#include <vector>

struct cleRegistre {
    std::string racine;  // "HKLM" or "HKCU"
    std::string chemin;
    bool operator==(const cleRegistre&) const = default;
};

struct restes {
    std::vector<std::string> dossiers;
    std::vector<cleRegistre> cles;
};

// The name without trailing version numbers and architecture tags.
std::string nomCourt(std::string_view nom);
// A name that is never a leftover: makers, Windows' own and shell folders, the program.
bool nomProtege(const std::string& nomNormalise);
// A folder that may go as a leftover: a clean absolute path (no "..") strictly below one of
// the program and data folders, no Windows folder, no WindowsApps anywhere, its own name not
// protected.
bool dossierSur(std::string_view chemin);
// The leftovers of `app`. `autres` are the other applications, hidden entries included: a
// name one of them shares gives no name-based leftover, and no folder holding one of their
// install folders or uninstallers is taken.
restes restesApp(const appInstallee& app, const std::vector<appInstallee>& autres);
