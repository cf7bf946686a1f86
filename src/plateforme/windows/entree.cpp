#include "core/globales.h"
#include "plateforme/plantage.h"
#include "plateforme/windows/plateforme_windows.h"
#include "programme/fermeture.h"
#include "programme/principal.h"

#include <windows.h>

namespace {
std::string dossierDe(const std::string& chemin) {
    const auto fin = chemin.find_last_of("\\/");
    return fin == std::string::npos ? std::string() : chemin.substr(0, fin + 1);
}
}  // namespace

int main() {
    // From here on, a library loaded without search flags, by the program or by a system
    // library, comes from the system folder only, never from the executable's folder or the
    // current one, where a copy could be planted. The static imports, resolved before `main`,
    // are known system libraries only (liaison.h).
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    installerPlateforme(plateformeWindows());
    if (!modeDev.empty()) {
        armerJournalPlantage(dossierDe(plateforme().systeme->cheminExecutable()) + "plantage.txt");
    }
    // Every build: an access violation in the driver library or GDI+ must not leave the fans
    // manual. The crash log, when armed, still runs after it.
    armerSecoursFaute(secoursPlantage);
    terminer(principal());
}
