#include "plateforme/windows/utf16.h"

#include "core/utf.h"
#include "core/win32.h"

// wchar_t is 16 bits on Windows: the program's own UTF-16 conversion serves the system calls.
Resultat<std::wstring> versUtf16(std::string_view texte) {
    auto unites = u16(std::string(texte));
    if (!unites) return caractereNul();
    return std::wstring(unites->begin(), unites->end());
}

Resultat<std::wstring> listeDoubleNul(const std::vector<std::string>& textes) {
    std::wstring liste;
    for (const auto& texte : textes) {
        auto converti = versUtf16(texte);
        if (!converti) return converti.erreur();
        liste.append(*converti).push_back(L'\0');
    }
    liste.push_back(L'\0');
    return liste;
}

std::string depuisUtf16(std::wstring_view texte) {
    return enUtf8(std::u16string(texte.begin(), texte.end()));
}
