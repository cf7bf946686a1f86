// Child process for the process tests: shows exactly what it received, or misbehaves
// in one chosen way.
#include "plateforme/plantage.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
void ecrire(DWORD flux, const std::string& texte) {
    DWORD ecrits = 0;
    WriteFile(GetStdHandle(flux), texte.data(), static_cast<DWORD>(texte.size()), &ecrits, nullptr);
}

std::string hexa(const std::string& octets) {
    std::string texte;
    char paire[3];
    for (unsigned char c : octets) {
        std::snprintf(paire, sizeof paire, "%02x", c);
        texte += paire;
    }
    return texte;
}

std::string liste(const std::vector<std::string>& arguments, std::size_t debut) {
    std::string texte = "n=" + std::to_string(arguments.size() - debut) + "\n";
    for (std::size_t i = debut; i < arguments.size(); ++i) texte += hexa(arguments[i]) + "\n";
    return texte;
}

std::string dossierCourant() {
    wchar_t dossier[MAX_PATH];
    const DWORD n = GetCurrentDirectoryW(MAX_PATH, dossier);
    return depuisUtf16({dossier, n});
}
}  // namespace

// Modes: --stderr (text on stderr only, exit 1), --melange (stdout and stderr in turn),
// --code N (exit N), --dossier (current folder), --variable NOM (its value), --poignee N
// (whether handle value N is open here), --beaucoup
// (1 MiB, more than a pipe holds), --faute (an access violation, with the last act armed:
// it prints "rendu"), --vers FICHIER ARGS... (the listing below of ARGS, into FICHIER),
// --dormir MS (a stand-in game: runs that long), --famille MS SOI (starts SOI, its own path,
// sleeping MS and holding its output, then sleeps as long). Anything else: the count of
// arguments, then each argument's UTF-8 bytes in hexadecimal, one a line.
int main() {
    const auto arguments = systemeWindows()->arguments();
    const std::string mode = arguments.empty() ? "" : arguments[0];
    if (mode == "--stderr") {
        ecrire(STD_ERROR_HANDLE, "rien sur la sortie standard\n");
        return 1;
    }
    if (mode == "--melange") {
        ecrire(STD_OUTPUT_HANDLE, "sortie 1\n");
        ecrire(STD_ERROR_HANDLE, "erreur 1\n");
        ecrire(STD_OUTPUT_HANDLE, "sortie 2\n");
        return 0;
    }
    if (mode == "--code" && arguments.size() == 2) return std::stoi(arguments[1]);
    if (mode == "--dossier") {
        ecrire(STD_OUTPUT_HANDLE, dossierCourant());
        return 0;
    }
    if (mode == "--variable" && arguments.size() == 2) {
        ecrire(STD_OUTPUT_HANDLE, systemeWindows()->variable(arguments[1]));
        return 0;
    }
    if (mode == "--poignee" && arguments.size() == 2) {
        DWORD drapeaux = 0;
        const auto valeur = static_cast<std::uintptr_t>(std::stoull(arguments[1]));
        const bool heritee = GetHandleInformation(reinterpret_cast<HANDLE>(valeur), &drapeaux);
        ecrire(STD_OUTPUT_HANDLE, heritee ? "héritée" : "absente");
        return 0;
    }
    if (mode == "--beaucoup") {
        ecrire(STD_OUTPUT_HANDLE, std::string(1 << 20, 'x'));
        return 0;
    }
    if (mode == "--faute") {
        armerSecoursFaute([] { ecrire(STD_OUTPUT_HANDLE, "rendu\n"); });
        volatile int* nul = nullptr;
        *nul = 1;
        return 0;
    }
    if (mode == "--dormir" && arguments.size() == 2) {
        Sleep(static_cast<DWORD>(std::stoul(arguments[1])));
        return 0;
    }
    if (mode == "--famille" && arguments.size() == 3) {
        std::wstring ligne = L"enfant --dormir " + *versUtf16(arguments[1]);
        STARTUPINFOW demarrage{};
        demarrage.cb = sizeof(demarrage);
        PROCESS_INFORMATION infos{};
        if (!CreateProcessW(versUtf16(arguments[2])->c_str(), ligne.data(), nullptr, nullptr, TRUE,
                            0, nullptr, nullptr, &demarrage, &infos)) {
            return 2;
        }
        CloseHandle(infos.hThread);
        CloseHandle(infos.hProcess);
        Sleep(static_cast<DWORD>(std::stoul(arguments[1])));
        return 0;
    }
    if (mode == "--vers" && arguments.size() >= 2) {
        return fichiersWindows()->ecrireAtomique(arguments[1], liste(arguments, 2)) ? 1 : 0;
    }
    ecrire(STD_OUTPUT_HANDLE, liste(arguments, 0));
    return 0;
}
