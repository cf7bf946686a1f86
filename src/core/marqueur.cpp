#include "core/marqueur.h"

namespace {
constexpr std::string_view prefixe = "VELLUMTIDE-BUILD=";
constexpr std::size_t chiffres = 4;

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// The number at `debut` when four digits and ';' follow, -1 otherwise.
int numeroA(std::string_view octets, std::size_t debut) {
    if (octets.size() - debut < chiffres + 1 || octets[debut + chiffres] != ';') return -1;
    int numero = 0;
    for (std::size_t i = debut; i < debut + chiffres; ++i) {
        if (!estChiffre(octets[i])) return -1;
        numero = numero * 10 + (octets[i] - '0');
    }
    return numero;
}
}  // namespace

// A plain scan rather than a regular expression: it runs over whole executables.
int lireMarqueur(std::string_view octets) {
    for (auto pos = octets.find(prefixe); pos != std::string_view::npos;
         pos = octets.find(prefixe, pos + 1)) {
        if (int numero = numeroA(octets, pos + prefixe.size()); numero >= 0) return numero;
    }
    return 0;
}
