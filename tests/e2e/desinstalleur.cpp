// A stand-in application uninstaller: as real ones do, it removes its own uninstall key, here
// after a delay. Its first argument is that key under HKLM, the second the delay in
// milliseconds; "bloque" as the key makes it hang. The switches the program adds are ignored.
#include <windows.h>

#include <cstdlib>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    const std::wstring cle = argv[1];
    if (cle == L"bloque") {
        for (;;) Sleep(INFINITE);
    }
    Sleep(argc > 2 ? static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) : 3000);
    HKEY racine = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, cle.c_str(), 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                      &racine) != ERROR_SUCCESS) {
        return 1;
    }
    RegDeleteTreeW(racine, nullptr);
    RegCloseKey(racine);
    return RegDeleteKeyExW(HKEY_LOCAL_MACHINE, cle.c_str(), KEY_WOW64_64KEY, 0) == ERROR_SUCCESS
               ? 0
               : 1;
}
