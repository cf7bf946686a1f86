#include "core/texte.h"

namespace {
char minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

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
