#include "games/exe_systeme.h"

#include "core/chemin_windows.h"
#include "core/texte.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace {
// Processes every session runs, some outside System32 (explorer.exe sits in the Windows
// folder itself), in lower case without ".exe".
constexpr std::string_view processusSysteme[] = {
    "svchost",
    "csrss",
    "lsass",
    "lsaiso",
    "explorer",
    "dwm",
    "winlogon",
    "logonui",
    "userinit",
    "services",
    "smss",
    "wininit",
    "conhost",
    "taskhostw",
    "taskhost",
    "runtimebroker",
    "sihost",
    "fontdrvhost",
    "spoolsv",
    "audiodg",
    "ctfmon",
    "dllhost",
    "wmiprvse",
    "searchindexer",
    "searchhost",
    "searchapp",
    "startmenuexperiencehost",
    "shellexperiencehost",
    "textinputhost",
    "applicationframehost",
    "systemsettings",
    "backgroundtaskhost",
    "smartscreen",
    "securityhealthservice",
    "msmpeng",
    "nissrv",
    "werfault",
    "consent",
    "rundll32",
    "regsvr32",
};

bool dansLaListe(const std::string& nom) {
    if (!nom.ends_with(".exe")) return false;
    const std::string_view racine(nom.data(), nom.size() - 4);
    return std::find(std::begin(processusSysteme), std::end(processusSysteme), racine) !=
           std::end(processusSysteme);
}

// A file of that name in one of the system folders (the 64-bit one and the 32-bit one).
bool dansLesDossiersSysteme(const std::string& nom) {
    const auto systeme = plateforme().systeme->dossier(DossierConnu::Systeme);
    if (!systeme || systeme->empty()) return false;
    for (const auto& dossier : {*systeme, joindre(dossierParent(*systeme), "SysWOW64")}) {
        const auto entree = plateforme().fichiers->decrire(joindre(dossier, nom));
        if (entree && !entree->dossier) return true;
    }
    return false;
}
}  // namespace

bool exeSysteme(std::string_view nomFichier) {
    const auto nom = minuscules(nomFichier);
    if (nom.empty() || nom.find_first_of("\\/:") != std::string::npos) return false;
    return dansLaListe(nom) || dansLesDossiersSysteme(nom);
}
