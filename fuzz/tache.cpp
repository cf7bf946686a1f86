// A registered task's definition (the system's task store, which another elevated program
// may have written): any bytes read or refused, and what is read written again reads the same.
#include "propriete.h"
#include "tools/definition_tache.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    const auto lue = lireTache(texte);
    if (!lue) return 0;
    const auto relue = lireTache(definitionTache(lue->commande, lue->utilisateurSession));
    exiger(relue.has_value(), "une définition écrite se relit");
    exiger(relue->commande == lue->commande, "la commande revient à l'identique");
    exiger(relue->utilisateurSession == lue->utilisateurSession, "l'utilisateur aussi");
    exiger(tacheConforme(*relue, lue->commande) ==
               (!lue->commande.empty() && !lue->utilisateurSession.empty()),
           "une définition écrite est conforme");
    return 0;
}
