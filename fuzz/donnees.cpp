// The data file as read at start-up: any text decodes without crashing, and what the program
// writes back decodes cleanly to the same record (decode, encode, decode is stable).
#include "core/donnees.h"
#include "propriete.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(octets), taille);
    const auto premier = decoderDonnees(texte);
    const auto ecrit = encoderDonnees(premier.donnees);
    const auto second = decoderDonnees(ecrit);
    exiger(second.propre, "le fichier écrit se relit proprement");
    exiger(encoderDonnees(second.donnees) == ecrit, "décoder, encoder, décoder est stable");
    return 0;
}
