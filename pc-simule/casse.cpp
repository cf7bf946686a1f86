#include "casse.h"

#include "core/utf.h"

namespace {
// Windows folds with its own upper-case table; ASCII and Latin-1 cover the names the
// program and its fixtures use.
char16_t majuscule(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
    if (c == 0xFF) return 0x178;
    return c;
}
}  // namespace

std::u16string cleSansCasse(std::string_view nom) {
    std::u16string cle = enUtf16(nom);
    for (auto& c : cle) c = majuscule(c);
    return cle;
}
