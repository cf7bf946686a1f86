// The quick checks' PowerShell lines: any bytes give non-negative memory figures, memory
// integrity only from its exact line, and a disk type from a line of its own.
#include "diagnostics/diagnostic.h"
#include "propriete.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(octets), taille);
    InfosDiag infos;
    lireSortieDiag(texte, infos);
    exiger(infos.RAMVitesse >= 0 && infos.RAMConfig >= 0 && infos.RAMType >= 0,
           "des chiffres de mémoire positifs");
    exiger(!infos.HVCI || texte.find("HVCI=1") != std::string::npos, "l'intégrité de sa ligne");
    exiger(infos.DisqueType.find('\n') == std::string::npos, "un type de disque d'une ligne");
    exiger(infos.DisqueType.empty() || texte.find("DISQUE=") != std::string::npos,
           "un type de disque de sa ligne");
    return 0;
}
