#include "tools/restes_app.h"

#include "core/chemin_windows.h"
#include "core/texte.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"
#include "tools/commande_desinstallation.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <array>
#include <optional>

namespace {
constexpr std::array<std::string_view, 53> proteges{
    "microsoft", "windows", "google", "intel", "nvidia", "amd", "common", "commonfiles", "packages",
    "programs", "temp", "system32", "windowsapps", "microsoftnet", "classes", "policies",
    "wow6432node", "steam", "vellumtide",
    // Shell folders: an application named after one must never take it.
    "startup", "startmenu", "administrativetools", "accessories", "accessibility", "systemtools",
    "maintenance", "windowspowershell", "windowsaccessories", "windowsadministrativetools",
    "windowssystem", "windowseaseofaccess", "windowstools", "desktop", "documents", "downloads",
    "music", "pictures", "videos", "favorites", "templates", "sendto", "recent", "appdata", "local",
    "locallow", "roaming", "programfiles", "programfilesx86", "programdata", "users", "public",
    "default", "tmp"};

constexpr const char* menuDemarrer = "\\Microsoft\\Windows\\Start Menu\\Programs";

std::string variable(const char* nom) { return plateforme().systeme->variable(nom); }

// Clean and absolute with a drive, or nothing: a relative path or one with ".." is refused.
std::optional<std::string> cheminAbsolu(std::string_view chemin) {
    auto propre = cheminPropre(rogner(chemin));
    if (!propre || propre->size() < 3 || (*propre)[1] != ':' || (*propre)[2] != '\\') {
        return std::nullopt;
    }
    return propre;
}

bool avecWindowsApps(const std::string& chemin) {
    std::size_t debut = 0;
    while (debut < chemin.size()) {
        const auto fin = std::min(chemin.find('\\', debut), chemin.size());
        if (normaliser(chemin.substr(debut, fin - debut)) == "windowsapps") return true;
        debut = fin + 1;
    }
    return false;
}

// The checks that need no root: a clean absolute path, its length and own name, no
// WindowsApps element anywhere.
std::optional<std::string> cheminAcceptable(std::string_view chemin) {
    auto propre = cheminAbsolu(chemin);
    if (!propre || propre->size() <= 7 || nomProtege(normaliser(nomFichier(*propre))) ||
        avecWindowsApps(*propre)) {
        return std::nullopt;
    }
    return propre;
}

// Each root once in its clean form; empty variables skipped.
std::vector<std::string> racines(std::initializer_list<const char*> noms, bool avecProgrammes) {
    std::vector<std::string> liste;
    for (const char* nom : noms) {
        if (auto r = cheminAbsolu(variable(nom))) liste.push_back(*r);
    }
    const auto local = cheminAbsolu(variable("LOCALAPPDATA"));
    if (avecProgrammes && local) liste.push_back(*local + "\\Programs");
    return liste;
}

std::vector<std::string> sousDossiers(const std::string& dossier) {
    std::vector<std::string> noms;
    auto entrees = plateforme().fichiers->lister(dossier);
    if (!entrees) return noms;
    for (const auto& e : *entrees) {
        if (e.dossier && !e.lien) noms.push_back(e.nom);
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

std::string cleDeNom(const std::string& nom) { return normaliser(nomCourt(nom)); }

class Recherche {
  public:
    Recherche(const appInstallee& app, const std::vector<appInstallee>& autres)
        : app_(app), autres_(autres) {}

    void dossierInstallation(const std::string& cle) {
        std::string dossier = app_.Dossier;
        if (dossier.empty()) {
            const auto exe = exeDeCommande(app_.Desinstall);
            if (minuscules(exe).find("msiexec") == std::string::npos) dossier = dossierParent(exe);
        }
        const auto propre = cheminAbsolu(dossier);
        if (!propre) return;
        const auto nom = normaliser(nomFichier(*propre));
        // Only a folder whose name holds the application's: a vendor folder ("Razer") never
        // goes for one of its products ("Razer Synapse").
        if (!cle.empty() && nom.size() > 2 && nom.find(cle) != std::string::npos) {
            proposer(*propre, true);
        }
    }

    void dossiersNommes(const std::string& cle) {
        const auto editeur = normaliser(app_.Editeur);
        for (const auto& racine : racines(
                 {"APPDATA", "LOCALAPPDATA", "ProgramData", "ProgramFiles", "ProgramFiles(x86)"},
                 true)) {
            for (const auto& nom : sousDossiers(racine)) {
                const auto n = normaliser(nom);
                const auto chemin = racine + "\\" + nom;
                if (n == cle) {
                    proposer(chemin, true);
                } else if (!editeur.empty() && n == editeur && !nomProtege(editeur)) {
                    for (const auto& sous : sousDossiers(chemin)) {
                        if (normaliser(sous) == cle) proposer(chemin + "\\" + sous, true);
                    }
                }
            }
        }
        for (const auto& racine : racines({"ProgramData", "APPDATA"}, false)) {
            const auto menu = racine + menuDemarrer;
            for (const auto& nom : sousDossiers(menu)) {
                if (normaliser(nom) == cle) proposer(menu + "\\" + nom, false);
            }
        }
    }

    void clesNommees(const std::string& cle) {
        for (const char* racine : {"HKCU", "HKLM"}) {
            for (const auto& nom : regSubKeys(racine, "SOFTWARE")) {
                if (normaliser(nom) == cle) trouves_.cles.push_back({racine, "SOFTWARE\\" + nom});
            }
        }
    }

    void cleDesinstallation() {
        if (app_.Cle.empty()) return;
        if (!regSubKeys(app_.CleRacine, app_.Cle).empty() ||
            !regTexte(app_.CleRacine, app_.Cle, "DisplayName").empty()) {
            trouves_.cles.push_back({app_.CleRacine, app_.Cle});
        }
    }

    bool nomPartage(const std::string& cle) const {
        return std::any_of(autres_.begin(), autres_.end(),
                           [&](const appInstallee& autre) { return cleDeNom(autre.Nom) == cle; });
    }

    restes resultat() && { return std::move(trouves_); }

  private:
    // Another application's install folder or uninstaller inside, or the folder itself.
    bool tientUneAutre(const std::string& dossier) const {
        return std::any_of(autres_.begin(), autres_.end(), [&](const appInstallee& autre) {
            for (const auto& chemin : {autre.Dossier, exeDeCommande(autre.Desinstall)}) {
                const auto propre = cheminAbsolu(chemin);
                if (propre && dansDossier(*propre, dossier)) return true;
            }
            return false;
        });
    }

    void proposer(const std::string& chemin, bool sousRacine) {
        const auto propre = cheminAcceptable(chemin);
        if (!propre || (sousRacine && !dossierSur(*propre))) return;
        const auto entree = plateforme().fichiers->decrire(*propre);
        if (!entree || !entree->dossier || entree->lien || tientUneAutre(*propre)) return;
        auto& dossiers = trouves_.dossiers;
        const bool deja = std::any_of(dossiers.begin(), dossiers.end(),
                                      [&](const auto& d) { return egalSansCasse(d, *propre); });
        if (!deja) dossiers.push_back(*propre);
    }

    const appInstallee& app_;
    const std::vector<appInstallee>& autres_;
    restes trouves_;
};
}  // namespace

std::string nomCourt(std::string_view nom) {
    static const boost::regex etiquette(
        R"(\s+(v?\d+(\.\d+)*|\(x64\)|\(x86\)|\(64-bit\)|\(32-bit\)|x64|x86)$)");
    std::string court = rogner(nom);
    for (;;) {
        auto suivant = rogner(boost::regex_replace(court, etiquette, ""));
        if (suivant == court) return court;
        court = std::move(suivant);
    }
}

bool nomProtege(const std::string& nomNormalise) {
    return std::find(proteges.begin(), proteges.end(), nomNormalise) != proteges.end();
}

bool dossierSur(std::string_view chemin) {
    const auto propre = cheminAcceptable(chemin);
    if (!propre) return false;
    for (const auto& racine :
         racines({"ProgramFiles", "ProgramFiles(x86)", "ProgramData", "APPDATA", "LOCALAPPDATA"},
                 true)) {
        if (egalSansCasse(*propre, racine)) return false;
        if (!dansDossier(*propre, racine)) continue;
        const auto bas = minuscules(*propre);
        return bas.find("\\windows\\") == std::string::npos &&
               bas.find("\\microsoft\\windows") == std::string::npos;
    }
    return false;
}

restes restesApp(const appInstallee& app, const std::vector<appInstallee>& autres) {
    Recherche recherche(app, autres);
    const auto cle = cleDeNom(app.Nom);
    const bool cleUtilisable = !nomProtege(cle);
    recherche.dossierInstallation(cleUtilisable ? cle : std::string());
    if (cleUtilisable && cle.size() >= 3 && !recherche.nomPartage(cle)) {
        recherche.dossiersNommes(cle);
        recherche.clesNommees(cle);
    }
    recherche.cleDesinstallation();
    return std::move(recherche).resultat();
}
