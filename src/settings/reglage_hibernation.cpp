#include "settings/reglage_hibernation.h"

#include "core/donnees.h"
#include "core/win32.h"
#include "settings/registre.h"
#include "settings/sauvegarde_lue.h"

bool reglageHibernation::EstActif() {
    auto lu = regRead("HKLM", "SYSTEM\\CurrentControlSet\\Control\\Power", "HibernateEnabled");
    return lu && lu->Exists && lu->Data.size() >= 4 && lu->Data[0] == 0;
}

// The marker means "hibernation was on": undo switches it on. When it was already off there
// is nothing to put back, and a marker would make undo switch on what the user had off.
Statut reglageHibernation::Appliquer() {
    if (!aSauvegarde(info().ID) && !EstActif()) {
        if (auto e = sauvegarder(info().ID, marqueur{})) return e;
    }
    if (lancer("powercfg", {"/hibernate", "off"}).erreur) {
        return echec("impossible de désactiver l'hibernation");
    }
    return {};
}

Statut reglageHibernation::Annuler() {
    const auto marque = lireSauvegardeVerifiee<marqueur>(info().ID);
    if (!marque) return marque.erreur();
    if (!*marque) return {};
    if (lancer("powercfg", {"/hibernate", "on"}).erreur) {
        return echec("impossible de réactiver l'hibernation");
    }
    supprimerSauvegarde(info().ID);
    return {};
}
