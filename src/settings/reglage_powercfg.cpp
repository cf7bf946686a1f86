#include "settings/reglage_powercfg.h"

#include "core/texte.h"
#include "core/win32.h"
#include "settings/powercfg.h"
#include "settings/sauvegarde_lue.h"

#include <charconv>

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

std::optional<std::vector<std::string>> deuxValeursAuMoins(const SortieOutil& sortie) {
    if (sortie.erreur) return std::nullopt;
    auto valeurs = valeursHexa(sortie.sortie);
    if (valeurs.size() < 2) return std::nullopt;
    return valeurs;
}
}  // namespace

reglagePowercfg::reglagePowercfg(InfoReglage info, std::string sous, std::string param,
                                 std::uint32_t valeur)
    : reglageDecrit(std::move(info)),
      sous_(std::move(sous)),
      param_(std::move(param)),
      valeur_(valeur) {}

// /qh also shows hidden parameters; older systems only know /q. The mains-power index is the
// second hexadecimal number from the end.
std::optional<std::uint32_t> reglagePowercfg::lire(const std::string& plan) const {
    auto valeurs = deuxValeursAuMoins(lancer("powercfg", {"/qh", plan, sous_, param_}));
    if (!valeurs) valeurs = deuxValeursAuMoins(lancer("powercfg", {"/q", plan, sous_, param_}));
    if (!valeurs) return std::nullopt;
    const std::string& secteur = (*valeurs)[valeurs->size() - 2];
    std::uint32_t nombre = 0;
    const auto fin = secteur.data() + secteur.size();
    const auto [ptr, ec] = std::from_chars(secteur.data() + 2, fin, nombre, 16);
    if (ec != std::errc{} || ptr != fin) return std::nullopt;
    return nombre;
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

bool reglagePowercfg::EstActif() { return lire(planCourant) == valeur_; }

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
