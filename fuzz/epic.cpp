// Epic manifests: any text parses or is refused; an executable it gives is a clean Windows
// path inside the manifest's install folder.
#include "games/epic.h"
#include "core/chemin_windows.h"
#include "propriete.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    const auto m = lireManifesteEpic(texte);
    if (!m) return 0;
    exiger(!m->executable.empty(), "un manifeste retenu nomme son exécutable");
    const auto exe = executableEpic(*m);
    if (!exe) return 0;
    const auto dossier = cheminPropre(m->dossier);
    exiger(dossier.has_value(), "le dossier d'installation est propre");
    exiger(cheminPropre(*exe) == *exe, "l'exécutable est sous forme propre");
    exiger(dansDossier(*exe, *dossier), "l'exécutable reste dans son dossier");
    return 0;
}
