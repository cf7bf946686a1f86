// The build marker read from another copy's bytes, which any program could have written: the
// number is that of the first complete marker, as a plain search finds it, else 0; a marker
// appended to bytes without one is always found.
#include "core/marqueur.h"
#include "propriete.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {
// None when no complete marker is there ("0000" is one).
std::optional<int> premierMarqueur(std::string_view octets) {
    const std::string_view prefixe = "VELLUMTIDE-BUILD=";
    for (std::size_t i = 0; i + prefixe.size() + 5 <= octets.size(); ++i) {
        if (octets.substr(i, prefixe.size()) != prefixe) continue;
        const auto suite = octets.substr(i + prefixe.size(), 5);
        bool valide = suite[4] == ';';
        int numero = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            valide = valide && suite[k] >= '0' && suite[k] <= '9';
            numero = numero * 10 + (suite[k] - '0');
        }
        if (valide) return numero;
    }
    return std::nullopt;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    const auto attendu = premierMarqueur(texte);
    exiger(lireMarqueur(texte) == attendu.value_or(0),
           "le premier marqueur complet donne le numéro");
    if (!attendu) {
        const std::string avecMarqueur = std::string(texte) + "\nVELLUMTIDE-BUILD=0061;";
        exiger(lireMarqueur(avecMarqueur) == 61, "un marqueur ajouté est trouvé");
    }
    return 0;
}
