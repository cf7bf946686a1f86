// Steam's library list (libraryfolders.vdf): any text gives paths without a double quote,
// never more paths than "path" keys in the text, none longer than the text.
#include "games/steam.h"
#include "propriete.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    const auto chemins = cheminsBibliotheques(texte);
    std::size_t cles = 0;
    for (auto p = texte.find("\"path\""); p != std::string_view::npos;
         p = texte.find("\"path\"", p + 1)) {
        ++cles;
    }
    exiger(chemins.size() <= cles, "au plus un chemin par clé");
    for (const auto& chemin : chemins) {
        exiger(chemin.find('"') == std::string::npos, "pas de guillemet dans un chemin");
        exiger(chemin.size() < texte.size(), "un chemin vient du texte");
    }
    return 0;
}
