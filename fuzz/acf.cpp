// Steam application manifests: any text reads without failing; the fields found appear in
// the text as their keys' quoted values.
#include "games/steam.h"
#include "propriete.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    const auto m = lireManifesteTexte(texte);
    for (const auto& champ : {m.nom, m.dossier}) {
        if (champ.empty()) continue;
        exiger(champ.find('"') == std::string::npos, "pas de guillemet dans une valeur");
        exiger(texte.find("\"" + champ + "\"") != std::string_view::npos,
               "une valeur vient du texte");
    }
    return 0;
}
