// UTF-8 to UTF-16 and back. The input is read both ways: as UTF-8 text, and as UTF-16
// little-endian code units. Converting is stable after one pass, valid input survives the
// round trip unchanged, and UTF-16 produced never holds a lone surrogate.
#include "core/utf.h"
#include "propriete.h"

#include <cstdint>

namespace {
bool haut(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool bas(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool sansSurrogatSeul(std::u16string_view t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (haut(t[i]) && i + 1 < t.size() && bas(t[i + 1])) {
            ++i;
        } else if (haut(t[i]) || bas(t[i])) {
            return false;
        }
    }
    return true;
}

void depuisUtf8(std::string_view texte) {
    const auto unites = enUtf16(texte);
    exiger(sansSurrogatSeul(unites), "UTF-16 sans surrogat isolé");
    const auto retour = enUtf8(unites);
    exiger(enUtf16(retour) == unites, "UTF-8 → UTF-16 → UTF-8 → UTF-16 stable");
    // Only U+FFFD may stand where the input was not valid UTF-8.
    if (unites.find(u'\uFFFD') == std::u16string::npos) {
        exiger(retour == texte, "UTF-8 valide inchangé par l'aller-retour");
    }
}

void depuisUtf16(const std::uint8_t* octets, std::size_t taille) {
    std::u16string unites;
    for (std::size_t i = 0; i + 1 < taille; i += 2) {
        unites += static_cast<char16_t>(octets[i] | (octets[i + 1] << 8));
    }
    const auto texte = enUtf8(unites);
    const auto retour = enUtf16(texte);
    exiger(enUtf8(retour) == texte, "UTF-16 → UTF-8 → UTF-16 → UTF-8 stable");
    if (sansSurrogatSeul(unites)) exiger(retour == unites, "UTF-16 valide inchangé");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    depuisUtf8(std::string_view(reinterpret_cast<const char*>(octets), taille));
    depuisUtf16(octets, taille);
    return 0;
}
