#include "plateforme/windows/bloc_environnement.h"

#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <cwchar>

namespace {
bool memeNom(const std::wstring& entree, const std::wstring& nom) {
    return entree.size() > nom.size() && entree[nom.size()] == L'=' &&
           CompareStringOrdinal(entree.c_str(), static_cast<int>(nom.size()), nom.c_str(),
                                static_cast<int>(nom.size()), TRUE) == CSTR_EQUAL;
}
}  // namespace

Resultat<std::wstring> blocEnvironnement(const VariablesEnvironnement& variables) {
    std::vector<std::pair<std::wstring, std::wstring>> ajouts;
    for (const auto& [nom, valeur] : variables) {
        auto nomW = versUtf16(nom);
        auto valeurW = versUtf16(valeur);
        if (!nomW) return nomW.erreur();
        if (!valeurW) return valeurW.erreur();
        ajouts.emplace_back(std::move(*nomW), std::move(*valeurW));
    }
    std::wstring bloc;
    if (wchar_t* actuel = GetEnvironmentStringsW()) {
        for (const wchar_t* entree = actuel; *entree; entree += std::wcslen(entree) + 1) {
            const std::wstring texte(entree);
            bool remplacee = false;
            for (const auto& ajout : ajouts) remplacee = remplacee || memeNom(texte, ajout.first);
            if (!remplacee) bloc.append(texte).push_back(L'\0');
        }
        FreeEnvironmentStringsW(actuel);
    }
    for (const auto& [nom, valeur] : ajouts) bloc.append(nom + L"=" + valeur).push_back(L'\0');
    bloc.push_back(L'\0');
    return bloc;
}
