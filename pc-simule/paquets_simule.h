#pragma once
// The system packages of the simulated PC, which PowerShell's Appx cmdlets remove and winget
// installs: "outils" > "paquets" > package name: true while installed, false once removed.
#include "outil_simule.h"

#include <string>
#include <string_view>

// Removes the installed packages whose name matches `motif` ('*' stands for any run of
// characters, letter case is ignored, as with PowerShell's -like).
void retirerPaquets(json& etat, std::string_view motif);
void installerPaquet(json& etat, const std::string& nom);
bool paquetInstalle(json& etat, const std::string& nom);
