// Base64 as the data file stores byte lists: only canonical text decodes, and it encodes back
// to the very same text; any bytes encode to text that decodes back to them.
#include "core/base64.h"
#include "propriete.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    if (const auto decode = depuisBase64(texte)) {
        exiger(base64(*decode) == texte, "un texte accepté se réencode à l'identique");
    }
    const std::vector<std::uint8_t> brut(octets, octets + taille);
    const auto retour = depuisBase64(base64(brut));
    exiger(retour && *retour == brut, "des octets encodés se décodent à l'identique");
    return 0;
}
