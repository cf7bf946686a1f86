#include "plateforme/windows/utf16.h"

#include <windows.h>

namespace {
int longueur(std::size_t taille) { return static_cast<int>(taille); }
}  // namespace

Resultat<std::wstring> versUtf16(std::string_view texte) {
    if (texte.find('\0') != std::string_view::npos) {
        return Erreur{"texte invalide : il contient un caractère nul"};
    }
    if (texte.empty()) return std::wstring{};
    const int n = MultiByteToWideChar(CP_UTF8, 0, texte.data(), longueur(texte.size()), nullptr, 0);
    std::wstring resultat(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, texte.data(), longueur(texte.size()), resultat.data(), n);
    return resultat;
}

std::string depuisUtf16(std::wstring_view texte) {
    if (texte.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, texte.data(), longueur(texte.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string resultat(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texte.data(), longueur(texte.size()), resultat.data(), n,
                        nullptr, nullptr);
    return resultat;
}
