#include "core/donnees.h"
#include "interface/langue.h"
#include "interface/modale.h"
#include "interface/palette.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "programme/actions.h"
#include "settings/recherche_reglage.h"
#include "settings/reglage_protege.h"
#include "settings/reglages.h"

namespace {
using palette::ambre;
constexpr int glypheAttention = 0xE7BA;

void demanderConfirmation(const std::string& id, std::function<void()> suite) {
    ouvrirModale(false, "Tu es sûr ?", "C'est déconseillé avec ton processeur.", glypheAttention,
                 ambre,
                 {{"Annuler", false, false, nullptr, true},
                  {"Activer quand même", true, true, [id, suite = std::move(suite)] {
                       confirmerReglage(id);
                       suite();
                   }}});
}

bool confirmationRequise(Reglage& reglage, const std::string& id) {
    return !raisonDeconseille(reglage).empty() && !reglageConfirme(id);
}

// "« name » ..." with each fixed piece translated.
std::string cite(const std::string& nom, const std::string& suite) {
    return tr("« ") + tr(nom) + tr(suite);
}

// The toast of a toggle, chosen on the interface thread once the task is done.
void annoncer(const InfoReglage& info, bool activer, const Statut& erreur) {
    if (erreur) {
        toast(tr(info.Nom) + " : " + erreur->texte, true);
    } else if (activer && info.Redemarrage) {
        toast(cite(info.Nom, " » activé. Redémarre le PC pour qu'il prenne effet."), false);
    } else if (activer) {
        toast(cite(info.Nom, " » activé."), false);
    } else {
        toast(cite(info.Nom, " » : réglage d'origine remis."), false);
    }
}
}  // namespace

void basculerReglage(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= infosAffichees.size()) return;
    const InfoReglage info = infosAffichees[static_cast<std::size_t>(index)];
    if (info.Actif && !info.Annulable) {
        toast(cite(info.Nom, " » est déjà actif par défaut sur ton PC."), false);
        return;
    }
    const bool activer = !info.Actif;
    const auto reglage = reglages().at(static_cast<std::size_t>(index));
    if (activer && confirmationRequise(*reglage, info.ID)) {
        demanderConfirmation(info.ID, [index] { basculerReglage(index); });
        return;
    }
    tache(activer ? "Activation" : "Retour au réglage d'origine",
          [reglage, info, activer]() -> etapeResultat {
              const Statut erreur = activer ? reglage->Appliquer() : reglage->Annuler();
              auto infos = lireInfos();
              return [info, activer, erreur, infos = std::move(infos)]() mutable {
                  infosAffichees = std::move(infos);
                  annoncer(info, activer, erreur);
              };
          });
}

void activerReglage(const std::string& id) {
    const int index = indexReglage(id);
    if (index < 0) return;
    const auto reglage = reglages().at(static_cast<std::size_t>(index));
    if (confirmationRequise(*reglage, id)) {
        demanderConfirmation(id, [id] { activerReglage(id); });
        return;
    }
    // The state is read afresh on the worker: what the page or a report shows may be old.
    tache("Activation", [reglage]() -> etapeResultat {
        const InfoReglage info = reglage->Info();
        const bool dejaActif = reglage->EstActif();
        const Statut erreur = dejaActif ? Statut{} : reglage->Appliquer();
        auto infos = lireInfos();
        return [info, dejaActif, erreur, infos = std::move(infos)]() mutable {
            infosAffichees = std::move(infos);
            if (dejaActif) {
                toast(cite(info.Nom, " » est déjà actif."), false);
            } else {
                annoncer(info, true, erreur);
            }
        };
    });
}
