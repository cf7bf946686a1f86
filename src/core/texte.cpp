#include "core/texte.h"

#include "core/utf.h"

namespace {
char minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Latin Extended-A pairs each capital with the small letter after it: even capitals in
// U+0100-U+0137 and U+014A-U+0177, odd ones in U+0139-U+0148 and U+0179-U+017E. U+0130 and
// U+0131 (the Turkish i) have no partner of their own.
bool capitaleEtendue(char16_t c) {
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return c % 2 == 0;
    }
    return ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && c % 2 == 1;
}

bool minusculeEtendue(char16_t c) {
    return c > 0x100 && capitaleEtendue(static_cast<char16_t>(c - 1));
}

char16_t majuscule(char16_t c) {
    const bool latin = (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
    if (latin) return static_cast<char16_t>(c - 0x20);
    if (c == 0xFF) return 0x178;
    if (minusculeEtendue(c)) return static_cast<char16_t>(c - 1);
    return c;
}

char16_t minusculeLatine(char16_t c) {
    const bool latin = (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    if (latin) return static_cast<char16_t>(c + 0x20);
    if (c == 0x178) return 0xFF;
    if (capitaleEtendue(c)) return static_cast<char16_t>(c + 1);
    return c;
}

std::string parCaractere(std::string_view texte, char16_t (*changer)(char16_t)) {
    std::u16string large = enUtf16(texte);
    for (char16_t& c : large) c = changer(c);
    return enUtf8(large);
}
}  // namespace

std::string minusculesLatines(std::string_view texte) {
    return parCaractere(texte, minusculeLatine);
}

std::string majuscules(std::string_view texte) { return parCaractere(texte, majuscule); }

std::string premierCaractere(std::string_view texte) {
    std::size_t n = texte.empty() ? 0 : 1;
    while (n < texte.size() && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) ++n;
    return std::string(texte.substr(0, n));
}

std::string minuscules(std::string_view texte) {
    std::string resultat(texte);
    for (char& c : resultat) c = minuscule(c);
    return resultat;
}

std::string normaliser(std::string_view texte) {
    std::string resultat;
    for (char c : minuscules(texte)) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) resultat += c;
    }
    return resultat;
}

std::vector<std::string> separer(std::string_view texte, char separateur) {
    std::vector<std::string> parties;
    std::size_t debut = 0;
    for (auto fin = texte.find(separateur); fin != std::string_view::npos;
         fin = texte.find(separateur, debut)) {
        parties.emplace_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    parties.emplace_back(texte.substr(debut));
    return parties;
}

std::string relier(const std::vector<std::string>& morceaux, std::string_view entre) {
    std::string texte;
    for (std::size_t i = 0; i < morceaux.size(); ++i) {
        if (i > 0) texte += entre;
        texte += morceaux[i];
    }
    return texte;
}

std::string rogner(std::string_view texte) {
    constexpr std::string_view blancs = " \t\r\n\v\f";
    const auto debut = texte.find_first_not_of(blancs);
    if (debut == std::string_view::npos) return {};
    return std::string(texte.substr(debut, texte.find_last_not_of(blancs) - debut + 1));
}

bool egalSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (minuscule(a[i]) != minuscule(b[i])) return false;
    }
    return true;
}

std::string premiersOctets(const std::string& texte, std::size_t n) {
    if (texte.size() <= n) return texte;
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    std::size_t fin = n;
    while (fin > 0 && n - fin < 3 && (octet(fin) & 0xC0) == 0x80) --fin;
    const bool caractereCoupe = fin < n && octet(fin) >= 0xC0;
    return texte.substr(0, caractereCoupe ? fin : n);
}

std::string enPhrase(std::string_view texte) {
    const std::string premier = premierCaractere(texte);
    std::string phrase = majuscules(premier) + std::string(texte.substr(premier.size()));
    if (!phrase.empty() && phrase.back() != '.') phrase += '.';
    return phrase;
}
