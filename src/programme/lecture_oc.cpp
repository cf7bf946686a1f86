#include "programme/lecture_oc.h"

#include "core/texte.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/tache.h"
#include "interface/toast.h"

etatCarteOC carteOCUI;

namespace {
void toastChoix(const Statut& erreur, const std::string& preset, bool zero) {
    if (erreur) {
        toast(enPhrase(tr(erreur->texte)), true);
    } else if (zero) {
        toast("Overclock désactivé.", false);
    } else {
        toast(formater(tr("Overclock « %s » appliqué. Si un jeu plante ou l'image clignote, "
                          "repasse sur « Désactivé »."),
                       {tr(preset)}),
              false);
    }
}
}  // namespace

void chargerOC() {
    if (carteOCUI.enCours) return;
    carteOCUI.enCours = true;
    enArrierePlan(
        []() -> etapeResultat {
            carteOC lue = lireCarteOC();
            return [lue = std::move(lue)] {
                carteOCUI.info = lue.info;
                carteOCUI.nom = lue.nom;
                carteOCUI.erreur = lue.erreur ? lue.erreur->texte : std::string();
            };
        },
        // Before the reading's own step, which replaces the error when it came back: a
        // reading that threw leaves the card saying so rather than loading for ever.
        [] {
            carteOCUI.charge = true;
            carteOCUI.erreur = "impossible de lire la carte graphique";
        });
}

void oublierLectureOC() {
    carteOCUI.charge = false;
    carteOCUI.enCours = false;
}

void choisirOC(const std::string& preset, std::int32_t coeur, std::int32_t memoire) {
    tache("Réglage de l'overclock", [preset, coeur, memoire]() -> etapeResultat {
        Statut erreur = reglerOC(coeur, memoire);
        return [erreur, preset, zero = coeur == 0 && memoire == 0] {
            oublierLectureOC();
            toastChoix(erreur, preset, zero);
        };
    });
}
