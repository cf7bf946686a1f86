// The REGEDIT4 importer of the simulated PC: a text is taken whole or refused, and the export
// of what was taken imports back to the very same registry.
#include "propriete.h"
#include "registre_simule.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    RegistreSimule registre;
    if (registre.charger(texte)) {
        exiger(registre.exporter() == RegistreSimule().exporter(),
               "un texte refusé ne change rien");
        return 0;
    }
    const auto exporte = registre.exporter();
    RegistreSimule relu;
    const auto refus = relu.charger(exporte);
    exiger(!refus, "l'export se relit : " + (refus ? refus->texte : std::string()));
    exiger(relu.exporter() == exporte, "exporter, importer, exporter est stable");
    return 0;
}
