#include "plateforme/windows/plateforme_windows.h"
#include "programme/principal.h"

#include <windows.h>

int main() {
    // Before anything loads a library: DLLs come from the system folder only, never
    // from the executable's folder or the current one, where a copy could be planted.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    installerPlateforme(plateformeWindows());
    return principal();
}
