#include "plateforme/windows/erreur_systeme.h"

#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <string>

namespace {
bool estBlanc(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }
}  // namespace

Erreur erreurSysteme(unsigned long code) {
    wchar_t tampon[512];
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       tampon, static_cast<DWORD>(std::size(tampon)), nullptr);
    std::wstring_view texte(tampon, n);
    while (!texte.empty() && estBlanc(texte.front())) texte.remove_prefix(1);
    while (!texte.empty() && estBlanc(texte.back())) texte.remove_suffix(1);
    if (texte.empty()) return Erreur{"erreur système " + std::to_string(code)};
    return Erreur{depuisUtf16(texte)};
}

Erreur derniereErreur() { return erreurSysteme(GetLastError()); }
