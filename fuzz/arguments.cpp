// Quoting of child-process arguments: the command line built for a program and its arguments
// splits back, by the documented Windows rules, into exactly that program and those arguments.
// The input is the program's path and the arguments, separated by zero bytes, in UTF-8.
#include "core/utf.h"
#include "decoupage_ligne.h"
#include "plateforme/windows/ligne_commande.h"
#include "propriete.h"

#include <cstdint>

namespace {
// UTF-16 code units, as the system's wide strings hold them.
std::wstring large(std::string_view texte) {
    std::wstring t;
    for (char16_t c : enUtf16(texte)) t += static_cast<wchar_t>(c);
    return t;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    std::string_view reste(reinterpret_cast<const char*>(octets), taille);
    std::vector<std::wstring> morceaux;
    for (bool fin = false; !fin;) {
        const auto zero = reste.find('\0');
        fin = zero == std::string_view::npos;
        morceaux.push_back(large(reste.substr(0, zero)));
        reste.remove_prefix(fin ? reste.size() : zero + 1);
    }
    // A Windows path never holds a quote.
    std::erase(morceaux.front(), L'"');
    const std::vector<std::wstring> arguments(morceaux.begin() + 1, morceaux.end());
    exiger(decouperLigneCommande(ligneDeCommande(morceaux.front(), arguments)) == morceaux,
           "la ligne de commande se redécoupe en ses arguments");
    return 0;
}
