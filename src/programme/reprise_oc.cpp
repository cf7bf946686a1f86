#include "programme/reprise_oc.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "gpu/reprise_oc.h"
#include "interface/modale.h"
#include "interface/tache.h"
#include "programme/lecture_oc.h"

void initOC() {
    if (!modeDev.empty()) return;
    const bool finPropre = ouvrirSession();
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

void modaleFinInattendue() {
    ouvrirModale(true, "VELLUMTIDE S'EST MAL FERMÉ",
                 "La dernière fois, Vellumtide ne s'est pas fermé normalement (plantage, écran "
                 "noir, coupure de courant…). Par sécurité, ton overclock n'a pas été remis : ta "
                 "carte graphique tourne avec ses réglages d'usine. Tu veux le remettre ?",
                 0xE7BA, 0xFFF5A524,
                 {{"Laisser désactivé", false, false,
                   [] {
                       memoriserOC(std::nullopt);
                       oublierLectureOC();
                   }},
                  {"Remettre l'overclock", true, false, [] {
                       if (const auto choix = ocChoisi()) {
                           choisirOC("Personnalisé", choix->Coeur, choix->Memoire);
                       }
                   }}});
}
