#pragma once
// The removable Store apps, listed and removed through PowerShell.
#include "plateforme/resultat.h"
#include "tools/applications.h"

#include <string>
#include <string_view>
#include <vector>

// PowerShell's JSON output: an array of objects or a single one. Each needs a name and a
// package; a name still in "ms-resource" form is replaced by the package's own name. Anything
// that is not such JSON gives no app.
std::vector<appInstallee> decoderAppsStore(std::string_view sortie);
// None when PowerShell fails or prints nothing.
std::vector<appInstallee> listerAppsStore();
// A package name that may be handed to PowerShell: letters, digits and "._~-", plus the
// underscore that separates the parts of every full name.
bool paquetAccepte(std::string_view paquet);
// The package removed for the current user. The name reaches PowerShell only through an
// environment variable its fixed script reads, never inside the script.
Statut retirerAppStore(const std::string& paquet);
