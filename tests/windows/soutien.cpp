#include "windows/soutien.h"

#include "interface/ui.h"
#include "plateforme/windows/tampons.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <algorithm>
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

int relacherContexteEcran(HDC contexte) { return ReleaseDC(nullptr, contexte); }

EcartsImages comparerImages(const std::vector<std::uint32_t>& a,
                            const std::vector<std::uint32_t>& b, int largeur) {
    EcartsImages e;
    std::size_t xMin = SIZE_MAX, xMax = 0, yMin = SIZE_MAX, yMax = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] == b[i]) continue;
        ++e.differents;
        const std::size_t x = i % static_cast<std::size_t>(largeur);
        const std::size_t y = i / static_cast<std::size_t>(largeur);
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    e.ou = "écarts de (" + std::to_string(xMin) + ", " + std::to_string(yMin) + ") à (" +
           std::to_string(xMax) + ", " + std::to_string(yMax) + ")";
    return e;
}

void reposerImages(TamponsPeinture& tampons) {
    ui.dessinFige = true;
    for (int i = 0; i < 3; ++i) tampons.composerComplet();
    ui.dessinFige = false;
    tampons.composerComplet();
}

std::vector<std::uint32_t> pixelsArriere(const TamponsPeinture& tampons) {
    GdiFlush();
    const TamponDIB& a = tampons.arriere();
    return {a.pixels(), a.pixels() + static_cast<std::size_t>(a.largeur()) * a.hauteur()};
}
