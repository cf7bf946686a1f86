#pragma once
// Steam's own records: the library list and the application manifests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ManifesteSteam {
    std::uint32_t appID = 0;
    std::string nom;
    std::string dossier;  // install folder name under steamapps\common
};

// Every "path" value of a libraryfolders.vdf text, doubled backslashes made single, in order.
std::vector<std::string> cheminsBibliotheques(std::string_view vdf);
// The first "appid", "name" and "installdir" of a manifest text; zero or empty where missing.
ManifesteSteam lireManifesteTexte(std::string_view acf);

// The Steam folder (forward slashes turned), empty without Steam.
std::string dossierSteam();
// The Steam folder first, then every library of its list.
std::vector<std::string> bibliothequesSteam();
ManifesteSteam lireManifesteSteam(const std::string& chemin);
