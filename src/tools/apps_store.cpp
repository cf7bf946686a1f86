#include "tools/apps_store.h"

#include "core/json_borne.h"
#include "core/texte.h"
#include "core/win32.h"
#include "plateforme/plateforme.h"

#include <algorithm>

namespace {
// A removal waits behind any deployment in progress: longer than a listing, never forever.
constexpr std::chrono::milliseconds delaiRetrait = std::chrono::minutes(5);
const std::string scriptListe =
    prefixeUtf8 +
    "Get-AppxPackage | Where-Object { -not $_.IsFramework -and -not $_.NonRemovable -and "
    "$_.SignatureKind -eq 'Store' } | ForEach-Object { $n = $_.Name; try { $m = "
    "Get-AppxPackageManifest $_; $d = $m.Package.Properties.DisplayName; if ($d -and -not "
    "$d.StartsWith('ms-resource')) { $n = $d } } catch {}; [pscustomobject]@{Nom=$n; "
    "Editeur=$_.PublisherId; Version=$_.Version; Paquet=$_.PackageFullName; "
    "Dossier=$_.InstallLocation} } | ConvertTo-Json -Compress";
constexpr const char* scriptRetrait =
    "Remove-AppxPackage -Package $env:VELLUMTIDE_PAQUET -ErrorAction Stop";
constexpr const char* variablePaquet = "VELLUMTIDE_PAQUET";
// Objects in an array: nothing deeper is ever built.
constexpr int profondeurMaxStore = 2;

std::string champ(const json& objet, const char* nom) {
    const auto it = objet.find(nom);
    return it != objet.end() && it->is_string() ? rogner(it->get<std::string>()) : std::string();
}

// A display name the manifest left as a resource reference, not a name.
bool estReference(std::string_view nom) { return nom.starts_with("ms-resource"); }

std::optional<appInstallee> appDe(const json& objet) {
    if (!objet.is_object()) return std::nullopt;
    appInstallee app;
    app.Nom = champ(objet, "Nom");
    app.Version = champ(objet, "Version");
    app.Dossier = champ(objet, "Dossier");
    app.Store = champ(objet, "Paquet");
    app.Editeur = "Microsoft Store";
    if (estReference(app.Nom)) app.Nom = app.Store.substr(0, app.Store.find('_'));
    // A package named like a reference leaves nothing readable to show.
    if (app.Nom.empty() || app.Store.empty() || estReference(app.Nom)) return std::nullopt;
    return app;
}
}  // namespace

std::vector<appInstallee> decoderAppsStore(std::string_view sortie) {
    std::string texte = rogner(sortie);
    if (texte.empty()) return {};
    if (texte.front() != '[') texte = "[" + texte + "]";
    const auto j = decoderJsonBorne(texte, profondeurMaxStore);
    if (!j || !j->is_array()) return {};
    std::vector<appInstallee> apps;
    for (const auto& objet : *j) {
        if (!objet.is_object()) return {};
        if (auto app = appDe(objet)) apps.push_back(std::move(*app));
    }
    return apps;
}

std::vector<appInstallee> listerAppsStore() {
    const auto r = plateforme().processus->lancer(
        "powershell",
        {"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass", "-Command", scriptListe},
        delaiOutil);
    if (r.erreur) return {};
    return decoderAppsStore(r.sortie);
}

bool paquetAccepte(std::string_view paquet) {
    return !paquet.empty() && std::all_of(paquet.begin(), paquet.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
               c == '.' || c == '_' || c == '~' || c == '-';
    });
}

Statut retirerAppStore(const std::string& paquet) {
    if (!paquetAccepte(paquet)) return echec("nom de paquet refusé");
    return plateforme()
        .processus
        ->lancerAvecVariables("powershell",
                              {"-NoProfile", "-NonInteractive", "-Command", scriptRetrait},
                              {{variablePaquet, paquet}}, delaiRetrait)
        .erreur;
}
