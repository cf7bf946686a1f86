// A library planted beside the program under the name of one it uses. Loaded, it leaves an
// empty file "<its own path>.charge" and lets the process go on, as a real plant would.
#include "plateforme/windows/poignees_noyau.h"

#include <string>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD raison, void*) {
    if (raison != DLL_PROCESS_ATTACH) return TRUE;
    std::wstring chemin(MAX_PATH, L'\0');
    const DWORD n = GetModuleFileNameW(instance, chemin.data(), MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return TRUE;
    chemin.resize(n);
    chemin += L".charge";
    fichierOuvert(CreateFileW(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    return TRUE;
}
