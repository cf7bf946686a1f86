// powercfg.exe of the simulated PC: hibernation also lands in the prefix's registry, where the
// program reads it back.
#include "plateforme/windows/plateforme_windows.h"
#include "substitut_windows.h"

int main() {
    const auto registre = registreWindows();
    return principalSubstitut("powercfg", EffetsOutil{registre.get()});
}
