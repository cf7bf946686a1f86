#include "settings/reglage_powercfg.h"

#include "core/texte.h"
#include "core/win32.h"
#include "settings/lecture_etats.h"
#include "settings/powercfg.h"

namespace {
// A JSON number that fits an unsigned 32-bit value, whether parsed as signed or unsigned.
std::optional<std::uint32_t> entier32(const json& j) {
    if (!j.is_number_integer()) return std::nullopt;
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        return v <= 0xFFFFFFFFu ? std::optional(static_cast<std::uint32_t>(v)) : std::nullopt;
    }
    const auto v = j.get<std::int64_t>();
    return v >= 0 && v <= 0xFFFFFFFF ? std::optional(static_cast<std::uint32_t>(v)) : std::nullopt;
}
}  // namespace

void to_json(json& j, const sauvegardePowercfg& s) { j = {{"plan", s.Plan}, {"valeur", s.Valeur}}; }

void from_json(const json& j, sauvegardePowercfg& s) {
    if (!j.is_object()) throw std::invalid_argument("sauvegardePowercfg");
    sauvegardePowercfg lu;
    if (auto it = j.find("plan"); it != j.end() && !it->is_null()) it->get_to(lu.Plan);
    if (auto it = j.find("valeur"); it != j.end() && !it->is_null()) {
        const auto valeur = entier32(*it);
        if (!valeur) throw std::invalid_argument("sauvegardePowercfg");
        lu.Valeur = *valeur;
    }
    s = std::move(lu);
}

namespace {
constexpr const char* indisponible = "paramètre non disponible sur ce PC";

// The older form of a backup: a bare number, for the active plan.
std::optional<sauvegardePowercfg> lireSauvegardePowercfg(const std::string& id) {
    sauvegardePowercfg s;
    if (lireSauvegarde(id, s)) return s;
    const auto brut = lireSauvegardeJson(id);
    const auto valeur = brut ? entier32(*brut) : std::nullopt;
    if (!valeur) return std::nullopt;
    return sauvegardePowercfg{planCourant, *valeur};
}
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
    const auto sauvegarde = lireSauvegardePowercfg(info().ID);
    if (!sauvegarde) return {};
    if (auto e = ecrire(sauvegarde->Plan, sauvegarde->Valeur)) return e;
    // The user may have switched plans since: the plan now active gets the old value too when
    // it carries this setting's value.
    const auto actif = planActif();
    if (!actif.empty() && !egalSansCasse(actif, sauvegarde->Plan) && lire(actif) == valeur_) {
        ecrire(actif, sauvegarde->Valeur);
    }
    supprimerSauvegarde(info().ID);
    return {};
}
