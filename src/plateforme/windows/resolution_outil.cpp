#include "plateforme/windows/resolution_outil.h"

#include "plateforme/windows/poignee.h"
#include "plateforme/windows/utf16.h"

#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <vector>

namespace {
using Recherche = Poignee<HANDLE, FindClose>;

std::wstring dossierSysteme(UINT(WINAPI* lire)(LPWSTR, UINT)) {
    std::wstring dossier(MAX_PATH, L'\0');
    UINT n = lire(dossier.data(), static_cast<UINT>(dossier.size()));
    if (n >= dossier.size()) {
        dossier.resize(n);
        n = lire(dossier.data(), static_cast<UINT>(dossier.size()));
    }
    dossier.resize(n < dossier.size() ? n : 0);
    return dossier;
}

std::vector<std::wstring> dossiersOutils() {
    const std::wstring systeme = dossierSysteme(GetSystemDirectoryW);
    return {systeme, systeme + L"\\WindowsPowerShell\\v1.0", systeme + L"\\wbem",
            dossierSysteme(GetSystemWindowsDirectoryW)};
}

bool estCheminComplet(const std::wstring& chemin) {
    const bool lecteur =
        chemin.size() >= 3 && chemin[1] == L':' && (chemin[2] == L'\\' || chemin[2] == L'/');
    return lecteur || chemin.starts_with(L"\\\\");
}

bool estFichier(const std::wstring& chemin) {
    const DWORD attributs = GetFileAttributesW(chemin.c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring programmes() {
    PWSTR chemin = nullptr;
    std::wstring dossier;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramFiles, 0, nullptr, &chemin))) {
        dossier = chemin;
    }
    CoTaskMemFree(chemin);
    return dossier;
}

// Store tools live in a versioned folder of the packages' store, which only the system can
// write; the user's own alias folder is writable by any program the user runs.
std::wstring outilDePaquet(const std::wstring& nom) {
    if (nom != L"winget" && nom != L"winget.exe") return {};
    const std::wstring racine = programmes() + L"\\WindowsApps\\";
    WIN32_FIND_DATAW trouve{};
    const HANDLE premiere = FindFirstFileW(
        (racine + L"Microsoft.DesktopAppInstaller_*_8wekyb3d8bbwe").c_str(), &trouve);
    if (premiere == INVALID_HANDLE_VALUE) return {};
    const Recherche recherche(premiere);
    std::vector<std::wstring> versions;
    do {
        versions.push_back(trouve.cFileName);
    } while (FindNextFileW(recherche.get(), &trouve));
    std::sort(versions.begin(), versions.end());
    for (auto it = versions.rbegin(); it != versions.rend(); ++it) {
        const auto candidat = racine + *it + L"\\winget.exe";
        if (estFichier(candidat)) return candidat;
    }
    return {};
}

Erreur introuvable(const std::string& programme) {
    return Erreur{"programme introuvable : " + programme};
}
}  // namespace

Resultat<std::wstring> resoudreOutil(const std::string& programme) {
    auto nom = versUtf16(programme);
    if (!nom || nom->empty()) return introuvable(programme);
    if (estCheminComplet(*nom)) return *nom;
    if (nom->find_first_of(L"\\/:") != std::wstring::npos) return introuvable(programme);
    for (const auto& dossier : dossiersOutils()) {
        if (dossier.empty()) continue;
        for (const auto& candidat : {dossier + L"\\" + *nom, dossier + L"\\" + *nom + L".exe"}) {
            if (estFichier(candidat)) return candidat;
        }
    }
    if (auto paquet = outilDePaquet(*nom); !paquet.empty()) return paquet;
    return introuvable(programme);
}
