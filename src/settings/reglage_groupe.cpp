#include "settings/reglage_groupe.h"

#include "core/donnees.h"
#include "settings/sauvegarde_lue.h"

reglageGroupe::reglageGroupe(InfoReglage info, std::vector<std::shared_ptr<Reglage>> parts)
    : reglageDecrit(std::move(info)), parts_(std::move(parts)) {}

bool reglageGroupe::EstActif() {
    if (parts_.empty()) return false;
    for (const auto& part : parts_) {
        if (!part->EstActif()) return false;
    }
    return true;
}

// A part already in force is skipped: it gets no backup and stays as it was on undo.
Statut reglageGroupe::Appliquer() {
    if (!aSauvegarde(info().ID)) {
        if (auto e = sauvegarder(info().ID, marqueur{})) return e;
    }
    for (const auto& part : parts_) {
        if (part->EstActif()) continue;
        if (auto e = part->Appliquer()) return e;
    }
    return {};
}

Statut reglageGroupe::Annuler() {
    for (const auto& part : parts_) {
        if (auto e = part->Annuler()) return e;
    }
    if (const auto marque = lireSauvegardeVerifiee<marqueur>(info().ID); !marque) {
        return marque.erreur();
    }
    supprimerSauvegarde(info().ID);
    return {};
}
