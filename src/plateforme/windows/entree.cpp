#include "plateforme/windows/plateforme_windows.h"
#include "programme/principal.h"

#include <windows.h>

int main() {
    // From here on, a library loaded without search flags, by the program or by a system
    // library, comes from the system folder only, never from the executable's folder or the
    // current one, where a copy could be planted. The static imports, resolved before `main`,
    // are known system libraries only (liaison.h).
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    installerPlateforme(plateformeWindows());
    return principal();
}
