#pragma once
// The program's own entry in Settings › Apps (per user), which runs the installed copy with
// "--desinstaller".
#include "plateforme/resultat.h"

#include <string>

inline constexpr const char* cleDesinstallation =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vellumtide";
inline constexpr const char* argumentDesinstaller = "--desinstaller";

// Name, icon, version (the build), install folder, size, NoModify, NoRepair and the command.
Statut ecrireEntreeDesinstallation(const std::string& executable);
// The entry's values, then its key once empty, and the entries' key when it is left empty.
Statut supprimerEntreeDesinstallation();
