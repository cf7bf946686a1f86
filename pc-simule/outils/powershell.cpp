// powershell.exe of the simulated PC: restore points read the prefix's registry, where the
// program lifts the once-a-day limit.
#include "plateforme/windows/plateforme_windows.h"
#include "substitut_windows.h"

int main() {
    const auto registre = registreWindows();
    return principalSubstitut("powershell", EffetsOutil{registre.get()});
}
