#include "gpu/accord_oc.h"

#include "core/donnees.h"
#include "core/texte.h"
#include "plateforme/plateforme.h"

bool accordOCDonne() {
    auto garde = verrouillerDonnees();
    return donnees.AccordOCAdmin > 0;
}

bool motAccordOK(std::string_view texte) { return egalSansCasse(rogner(texte), "overclock"); }

void enregistrerAccordOC() {
    const auto maintenant = plateforme().systeme->heureUnix();
    auto garde = verrouillerDonnees();
    donnees.AccordOCAdmin = maintenant;
    ecrireDonnees();
}
