#include "plateforme/windows/utf16.h"

#include "core/utf.h"
#include "core/win32.h"

// wchar_t is 16 bits on Windows: the program's own UTF-16 conversion serves the system calls.
Resultat<std::wstring> versUtf16(std::string_view texte) {
    auto unites = u16(std::string(texte));
    if (!unites) return Erreur{"texte invalide : il contient un caractère nul"};
    return std::wstring(unites->begin(), unites->end());
}

std::string depuisUtf16(std::wstring_view texte) {
    return enUtf8(std::u16string(texte.begin(), texte.end()));
}
