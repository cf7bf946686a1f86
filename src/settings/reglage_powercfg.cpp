#include "settings/reglage_powercfg.h"

#include "core/texte.h"
#include "core/win32.h"
#include "settings/lecture_etats.h"
#include "settings/powercfg.h"
#include "settings/sauvegarde_lue.h"

void to_json(json& j, const sauvegardePowercfg& s) { j = {{"plan", s.Plan}, {"valeur", s.Valeur}}; }

// The older form, a bare number, is the value for the active plan. The plan goes to the tool
// as an argument: only a GUID or the active plan's alias.
void from_json(const json& j, sauvegardePowercfg& s) {
    sauvegardePowercfg lu{planCourant, 0};
    if (j.is_number()) {
        const auto valeur = entier32(j);
        exiger(valeur.has_value());
        lu.Valeur = *valeur;
    } else {
        const champsSauvegarde champs(j);
        lu = {champs.texte("plan"), champs.entier32("valeur")};
        exiger(lu.Plan == planCourant || estGUID(lu.Plan));
    }
    s = std::move(lu);
}

namespace {
constexpr const char* indisponible = "paramètre non disponible sur ce PC";
}  // namespace

reglagePowercfg::reglagePowercfg(InfoReglage info, std::string sous, std::string param,
                                 std::uint32_t valeur)
    : reglageDecrit(std::move(info)),
      sous_(std::move(sous)),
      param_(std::move(param)),
      valeur_(valeur) {}

std::optional<std::uint32_t> reglagePowercfg::lire(const std::string& plan) const {
    const auto sortie = interrogerAlim({plan, sous_, param_});
    return sortie ? valeurSecteur(*sortie) : std::nullopt;
}

Statut reglagePowercfg::ecrire(const std::string& plan, std::uint32_t valeur) const {
    if (lancer("powercfg", {"/setacvalueindex", plan, sous_, param_, std::to_string(valeur)})
            .erreur) {
        return echec(indisponible);
    }
    const auto actif = planActif();
    if (actif.empty() || egalSansCasse(plan, actif) || plan == planCourant) {
        lancer("powercfg", {"/setactive", planCourant});
    }
    return {};
}

// Within a reading of every state, the active plan's listing already holds the value.
bool reglagePowercfg::EstActif() {
    if (auto* lecture = lectureEtats::enCours()) {
        return lecture->alimentation().valeur(sous_, param_) == valeur_;
    }
    return lire(planCourant) == valeur_;
}

Statut reglagePowercfg::Appliquer() {
    std::string plan = planActif();
    if (plan.empty()) plan = planCourant;
    if (!aSauvegarde(info().ID)) {
        const auto avant = lire(plan);
        if (!avant) return echec(indisponible);
        if (auto e = sauvegarder(info().ID, sauvegardePowercfg{plan, *avant})) return e;
    }
    return ecrire(plan, valeur_);
}

Statut reglagePowercfg::Annuler() {
    const auto lu = lireSauvegardeVerifiee<sauvegardePowercfg>(info().ID);
    if (!lu) return lu.erreur();
    if (!*lu) return {};
    const auto& sauvegarde = **lu;
    if (auto e = ecrire(sauvegarde.Plan, sauvegarde.Valeur)) return e;
    // The user may have switched plans since: the plan now active gets the old value too when
    // it carries this setting's value.
    const auto actif = planActif();
    if (!actif.empty() && !egalSansCasse(actif, sauvegarde.Plan) && lire(actif) == valeur_) {
        if (auto e = ecrire(actif, sauvegarde.Valeur)) return e;
    }
    supprimerSauvegarde(info().ID);
    return {};
}
