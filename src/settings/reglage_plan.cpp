#include "settings/reglage_plan.h"

#include "core/win32.h"
#include "settings/lecture_etats.h"
#include "settings/powercfg.h"

void to_json(json& j, const sauvegardePlan& s) {
    j = {{"origine", s.Origine}, {"applique", s.Applique}};
}

void from_json(const json& j, sauvegardePlan& s) {
    if (!j.is_object()) throw std::invalid_argument("sauvegardePlan");
    sauvegardePlan lu;
    if (auto it = j.find("origine"); it != j.end() && !it->is_null()) it->get_to(lu.Origine);
    if (auto it = j.find("applique"); it != j.end() && !it->is_null()) it->get_to(lu.Applique);
    s = std::move(lu);
}

bool reglagePlan::EstActif() {
    auto* lecture = lectureEtats::enCours();
    const auto actif = lecture ? lecture->alimentation().plan : planActif();
    if (actif == guidPerformancesElevees) return true;
    sauvegardePlan s;
    return lireSauvegarde(info().ID, s) && !s.Applique.empty() && s.Applique == actif;
}

namespace {
bool activer(const std::string& plan) { return !lancer("powercfg", {"/setactive", plan}).erreur; }

Resultat<std::string> activerNouvelleCopie() {
    const auto copie = lancer("powercfg", {"-duplicatescheme", guidPerformancesElevees});
    const auto plan = copie.erreur ? "" : premierGUID(copie.sortie);
    if (plan.empty()) {
        return Erreur{"le plan « Performances élevées » n'est pas disponible sur ce PC"};
    }
    if (!activer(plan)) return Erreur{"impossible d'activer le plan d'alimentation"};
    return plan;
}
}  // namespace

// Some PCs hide the plan: only a copy of it can be activated. Copies are never deleted, so
// applying again activates the copy already made rather than making another, which would
// also leave the setting shown as not in force.
Statut reglagePlan::Appliquer() {
    const auto origine = planActif();
    if (activer(guidPerformancesElevees)) return enregistrer(origine, guidPerformancesElevees);
    sauvegardePlan s;
    if (lireSauvegarde(info().ID, s) && !s.Applique.empty() && activer(s.Applique)) return {};
    auto copie = activerNouvelleCopie();
    if (!copie) return copie.erreur();
    return enregistrer(origine, *copie);
}

Statut reglagePlan::enregistrer(const std::string& origine, const std::string& applique) const {
    if (aSauvegarde(info().ID)) return {};
    return sauvegarder(info().ID, sauvegardePlan{origine, applique});
}

Statut reglagePlan::Annuler() {
    sauvegardePlan s;
    if (!lireSauvegarde(info().ID, s)) return {};
    if (!s.Origine.empty() && lancer("powercfg", {"/setactive", s.Origine}).erreur) {
        return echec("impossible de remettre l'ancien plan d'alimentation");
    }
    supprimerSauvegarde(info().ID);
    return {};
}
