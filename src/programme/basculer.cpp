#include "core/donnees.h"
#include "interface/langue.h"
#include "interface/modale.h"
#include "interface/palette.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "programme/actions.h"
#include "settings/reglage_protege.h"
#include "settings/reglages.h"

namespace {
using palette::ambre;
constexpr int glypheAttention = 0xE7BA;

void demanderConfirmation(int index, const std::string& id) {
    ouvrirModale(
        false, "Tu es sûr ?", "C'est déconseillé avec ton processeur.", glypheAttention, ambre,
        {{"Annuler", false, false, nullptr}, {"Activer quand même", true, true, [index, id] {
                                                  confirmerReglage(id);
                                                  basculerReglage(index);
                                              }}});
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
    if (activer && !raisonDeconseille(*reglage).empty() && !reglageConfirme(info.ID)) {
        demanderConfirmation(index, info.ID);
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
