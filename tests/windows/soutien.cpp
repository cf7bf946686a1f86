#include "windows/soutien.h"

#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <cstdlib>

namespace {
using DepuisUnix = LPWSTR(CDECL*)(LPCSTR);

// The build folder arrives as a Linux path; Wine tells which Windows path shows it.
std::wstring cheminWindows(const std::string& chemin) {
    auto convertir = reinterpret_cast<DepuisUnix>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (chemin.empty() || chemin[0] != '/' || !convertir) return *versUtf16(chemin);
    LPWSTR dos = convertir(chemin.c_str());
    std::wstring resultat = dos ? dos : L"";
    HeapFree(GetProcessHeap(), 0, dos);
    return resultat;
}

std::wstring dossierDesTests() {
    wchar_t chemin[MAX_PATH];
    const std::wstring exe(chemin, GetModuleFileNameW(nullptr, chemin, MAX_PATH));
    return exe.substr(0, exe.find_last_of(L'\\'));
}

void supprimerArbre(const std::wstring& dossier) {
    WIN32_FIND_DATAW trouve{};
    HANDLE recherche = FindFirstFileW((dossier + L"\\*").c_str(), &trouve);
    if (recherche != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring nom = trouve.cFileName;
            if (nom == L"." || nom == L"..") continue;
            const std::wstring chemin = dossier + L"\\" + nom;
            if (trouve.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                supprimerArbre(chemin);
            } else {
                DeleteFileW(chemin.c_str());
            }
        } while (FindNextFileW(recherche, &trouve));
        FindClose(recherche);
    }
    RemoveDirectoryW(dossier.c_str());
}
}  // namespace

std::wstring dansLaConstruction(const std::wstring& chemin) {
    const char* aides = std::getenv("VELLUMTIDE_AIDES");
    return (aides ? cheminWindows(aides) : dossierDesTests()) + L"\\" + chemin;
}

std::wstring cheminAide(const std::wstring& nom) { return dansLaConstruction(nom + L".exe"); }

DossierTemporaire::DossierTemporaire(const std::wstring& nom) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static unsigned compteur = 0;
    chemin_ = std::wstring(temp) + nom + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
              std::to_wstring(++compteur);
    CreateDirectoryW(chemin_.c_str(), nullptr);
}

DossierTemporaire::~DossierTemporaire() { supprimerArbre(chemin_); }

std::string DossierTemporaire::cheminUtf8() const { return depuisUtf16(chemin_); }

bool prefixePrepare() {
    const char* etat = std::getenv("VELLUMTIDE_SIMU");
    return etat && *etat;
}
