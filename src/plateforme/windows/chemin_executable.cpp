#include "plateforme/windows/chemin_executable.h"

#include <windows.h>

std::wstring cheminExecutableW() {
    std::wstring chemin(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, chemin.data(), chemin.size());
        if (n < chemin.size()) return chemin.substr(0, n);
        chemin.resize(chemin.size() * 2);
    }
}
