#include "core/utf.h"

namespace {
// Decodes one UTF-8 sequence at `i`; invalid bytes give U+FFFD and advance by one.
char32_t pointDeCode(std::string_view t, std::size_t& i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = octet(i);
    int longueur = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (longueur == 0 || i + static_cast<std::size_t>(longueur) > t.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = longueur == 1 ? c : c & (0x7F >> longueur);
    for (int k = 1; k < longueur; ++k) {
        const unsigned char suite = octet(i + static_cast<std::size_t>(k));
        if ((suite & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (suite & 0x3F);
    }
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[longueur] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(longueur);
    return cp;
}

}  // namespace

std::u16string enUtf16(std::string_view texte) {
    std::u16string resultat;
    resultat.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        const char32_t cp = pointDeCode(texte, i);
        if (cp < 0x10000) {
            resultat += static_cast<char16_t>(cp);
        } else {
            resultat += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            resultat += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return resultat;
}

std::string enUtf8(std::u16string_view texte) {
    std::string resultat;
    resultat.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        char32_t cp = texte[i];
        const bool haut = cp >= 0xD800 && cp <= 0xDBFF;
        if (haut && i + 1 < texte.size() && texte[i + 1] >= 0xDC00 && texte[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (texte[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        ajouterUtf8(resultat, cp);
    }
    return resultat;
}

void ajouterUtf8(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string enOctetsUtf16(std::string_view texte) {
    std::string octets{static_cast<char>(0xFF), static_cast<char>(0xFE)};
    for (const char16_t c : enUtf16(texte)) {
        octets += static_cast<char>(c & 0xFF);
        octets += static_cast<char>(c >> 8);
    }
    return octets;
}
