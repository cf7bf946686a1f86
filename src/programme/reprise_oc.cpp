#include "programme/reprise_oc.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "gpu/reprise_oc.h"
#include "interface/modale.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "programme/lecture_oc.h"

void initOC(bool finPropre) {
    if (!modeDev.empty()) return;
    enArrierePlan([finPropre]() -> etapeResultat {
        switch (reprendreOC(finPropre)) {
            case repriseOC::appliquee:
                return oublierLectureOC;
            case repriseOC::restauree:
                return modaleFinInattendue;
            case repriseOC::aucune:
                break;
        }
        return {};
    });
}

void remettreOC() {
    memoriserRepriseOCEnAttente(false);
    const auto choix = ocChoisi();
    if (!choix) {
        toast("Aucun overclock retenu à remettre : choisis-le dans l'onglet RÉGLAGES GPU.", true);
        return;
    }
    choisirOC("Personnalisé", choix->Coeur, choix->Memoire);
}

void modaleFinInattendue() {
    ouvrirModale(true, "VELLUMTIDE S'EST MAL FERMÉ",
                 "La dernière fois, Vellumtide ne s'est pas fermé normalement (plantage, écran "
                 "noir, coupure de courant…). Par sécurité, ton overclock n'a pas été remis : ta "
                 "carte graphique tourne avec ses réglages d'usine. Tu veux le remettre ?",
                 0xE7BA, 0xFFF5A524,
                 {{"Laisser désactivé", false, false,
                   [] {
                       memoriserRepriseOCEnAttente(false);
                       memoriserOC(std::nullopt);
                       oublierLectureOC();
                   },
                   true},
                  {"Remettre l'overclock", true, false, remettreOC}});
}
