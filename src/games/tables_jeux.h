#pragma once
// The fixed knowledge detection works from: known games, words that mark what is no game.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct JeuSteamConnu {
    const char* nom;
    const char* dossier;     // under steamapps\common
    const char* executable;  // relative to that folder
};
std::span<const JeuSteamConnu> jeuxSteamConnus();

// A game at a fixed place below a drive root.
struct JeuFixe {
    const char* nom;
    const char* chemin;
};
std::span<const JeuFixe> jeuxAuxCheminsFixes();

// The display name of a known game executable (lower-case file name), empty when unknown.
std::string nomExecutableConnu(std::string_view exeMinuscule);

// The Steam application number of a known game's display name, 0 when unknown.
std::uint32_t appidConnu(std::string_view nom);

// The title names a tool, a runtime or a launcher rather than a game.
bool pasUnJeu(std::string_view nom);
// An executable name that is an installer, a crash reporter, a helper...: never a game's own.
bool exeExclu(std::string_view nomFichier);
// An uninstall entry's publisher is a game publisher.
bool editeurDeJeux(std::string_view editeur);
// An uninstall entry's display name disqualifies it even from a game publisher.
bool nomEditeurExclu(std::string_view nom);

// For the disk search, names in lower case: a folder never entered, a file or folder that
// marks a game folder, a folder the game's name is not taken from.
bool dossierExcluDeLaRecherche(std::string_view nom);
bool entreeSignature(std::string_view nom);
bool dossierSauteParNomDuJeu(std::string_view nom);

// Game mode's lists, in lower case: executables that are games, background programs it lowers.
std::span<const std::string_view> executablesDeJeux();
std::span<const std::string_view> programmesDeFond();
