#include "tools/applications.h"

#include "core/texte.h"
#include "settings/registre.h"
#include "tools/apps_store.h"

#include <algorithm>
#include <set>

namespace {
constexpr const char* racinesDesinstallation[][2] = {
    {"HKLM", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {"HKLM", "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {"HKCU", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
};

std::string sansGuillemets(std::string texte) {
    while (!texte.empty() && texte.front() == '"') texte.erase(0, 1);
    while (!texte.empty() && texte.back() == '"') texte.pop_back();
    return rogner(texte);
}

entreeDesinstallation lireEntree(const std::string& racine, const std::string& cle) {
    const auto texte = [&](const char* nom) { return regTexte(racine, cle, nom); };
    entreeDesinstallation e;
    auto& a = e.app;
    a.Nom = texte("DisplayName");
    a.Editeur = texte("Publisher");
    a.Version = texte("DisplayVersion");
    a.Taille = static_cast<std::int64_t>(regEntier(racine, cle, "EstimatedSize")) * 1024;
    a.Date = texte("InstallDate");
    a.Desinstall = texte("UninstallString");
    a.Silencieux = texte("QuietUninstallString");
    a.Dossier = sansGuillemets(texte("InstallLocation"));
    a.Icone = texte("DisplayIcon");
    a.CleRacine = racine;
    a.Cle = cle;
    e.cachee = regEntier(racine, cle, "SystemComponent") == 1 || !texte("ParentKeyName").empty() ||
               !texte("ReleaseType").empty();
    return e;
}
}  // namespace

std::vector<entreeDesinstallation> entreesDesinstallation() {
    std::vector<entreeDesinstallation> entrees;
    for (const auto& [racine, chemin] : racinesDesinstallation) {
        for (const auto& sousCle : regSubKeys(racine, chemin)) {
            auto e = lireEntree(racine, std::string(chemin) + "\\" + sousCle);
            if (!e.app.Nom.empty()) entrees.push_back(std::move(e));
        }
    }
    return entrees;
}

std::vector<appInstallee> listerApps() {
    std::vector<appInstallee> apps;
    std::set<std::string> vues;
    for (auto& e : entreesDesinstallation()) {
        const auto nom = minuscules(e.app.Nom);
        if (e.cachee || e.app.Desinstall.empty() || nom.find("vellumtide") != std::string::npos) {
            continue;
        }
        if (!vues.insert(nom + "|" + minuscules(e.app.Version)).second) continue;
        apps.push_back(std::move(e.app));
    }
    for (auto& app : listerAppsStore()) apps.push_back(std::move(app));
    std::stable_sort(apps.begin(), apps.end(), [](const auto& a, const auto& b) {
        return minuscules(a.Nom) < minuscules(b.Nom);
    });
    return apps;
}

bool memeApp(const appInstallee& a, const appInstallee& b) {
    if (!a.Store.empty() || !b.Store.empty()) return a.Store == b.Store;
    return a.CleRacine == b.CleRacine && egalSansCasse(a.Cle, b.Cle);
}
