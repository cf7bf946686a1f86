#include "programme/restauration.h"

#include "interface/format.h"
#include "interface/langue.h"
#include "interface/modale.h"
#include "interface/tache.h"
#include "interface/toast.h"

listePoints pointsAffiches;

namespace {
constexpr char32_t glyphePoint = 0xE777;
}

void chargerPoints() {
    pointsAffiches.chargementLance = true;
    enArrierePlan(
        []() -> etapeResultat {
            auto points = listerPoints();
            return [points = std::move(points)]() mutable {
                pointsAffiches.points = std::move(points);
            };
        },
        // A listing that threw leaves the list as it was, not loading for ever.
        [] { pointsAffiches.charge = true; });
}

void creerRestauration() {
    tache("Création du point de restauration (environ 1 minute)", []() -> etapeResultat {
        const Statut erreur = creerPointRestauration();
        return [erreur] {
            if (erreur) {
                toast(erreur->texte, true);
                return;
            }
            toast("Point de restauration créé. Tu peux y revenir depuis la page Outils.", false);
            chargerPoints();
        };
    });
}

void demanderRestauration(const PointRestauration& point) {
    const int numero = point.Numero;
    ouvrirModale(
        false, "Revenir à ce point ?",
        formater(tr("Windows va revenir à l'état du %s (« %s »).\n\nLe PC va redémarrer tout de "
                    "suite : enregistre ton travail avant. Tes fichiers personnels ne sont pas "
                    "touchés, mais les programmes et pilotes installés depuis cette date seront "
                    "retirés."),
                 {point.Date, point.Description}),
        glyphePoint, 0xFFF5A524,
        {{"Annuler", false, false, nullptr, true},
         {"Restaurer et redémarrer", true, true, [numero] {
              tache("Restauration en cours, le PC va redémarrer", [numero]() -> etapeResultat {
                  const Statut erreur = restaurerPoint(numero);
                  if (!erreur) return nullptr;
                  return [erreur] { toast(erreur->texte, true); };
              });
          }}});
}
