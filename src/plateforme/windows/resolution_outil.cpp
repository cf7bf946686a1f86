#include "plateforme/windows/resolution_outil.h"

#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <vector>

namespace {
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
    return introuvable(programme);
}
