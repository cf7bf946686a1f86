#pragma once
// The installed applications: the desktop programs of the uninstall keys and the removable
// Store apps, as one list sorted by name.
#include <cstdint>
#include <string>
#include <vector>

struct appInstallee {
    std::string Nom;
    std::string Editeur;  // "Microsoft Store" for Store apps
    std::string Version;
    std::int64_t Taille = 0;  // bytes, 0 when unknown
    std::string Date;         // as the registry gives it, normally YYYYMMDD
    std::string Desinstall;
    std::string Silencieux;
    std::string Dossier;
    std::string Icone;
    std::string CleRacine;  // "HKLM" or "HKCU"
    std::string Cle;        // the uninstall key's path under that root
    std::string Store;      // the Store package's full name; empty for desktop programs
};

// An uninstall entry as the registry holds it, hidden kinds included.
struct entreeDesinstallation {
    appInstallee app;
    bool cachee = false;  // system component, update, child of another entry
};

// Every entry with a display name under the three uninstall keys, in their order: the
// machine's, its 32-bit view's, the user's.
std::vector<entreeDesinstallation> entreesDesinstallation();
// The entries shown: no hidden kind, no entry without uninstall command, not the program
// itself, each name and version once (the first wins); then the Store apps; sorted by
// lower-cased name.
std::vector<appInstallee> listerApps();
// The same application: one uninstall key, or one Store package.
bool memeApp(const appInstallee& a, const appInstallee& b);
