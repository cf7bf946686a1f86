#include "settings/reglage_plan.h"

#include "core/win32.h"
#include "settings/lecture_etats.h"
#include "settings/powercfg.h"
#include "settings/sauvegarde_lue.h"

void to_json(json& j, const sauvegardePlan& s) {
    j = {{"origine", s.Origine}, {"applique", s.Applique}};
}

// Both plans go to the tool as arguments: only GUIDs. An empty origin is kept readable, so
// that undo can say it is unknown.
void from_json(const json& j, sauvegardePlan& s) {
    const champsSauvegarde champs(j);
    sauvegardePlan lu{champs.texte("origine"), champs.texte("applique")};
    exiger((lu.Origine.empty() || estGUID(lu.Origine)) && estGUID(lu.Applique));
    s = std::move(lu);
}

bool reglagePlan::EstActif() {
    auto* lecture = lectureEtats::enCours();
    const auto actif = lecture ? lecture->alimentation().plan : planActif();
    if (actif == cible_) return true;
    sauvegardePlan s;
    return lireSauvegarde(info().ID, s) && s.Applique == actif;
}

namespace {
bool activer(const std::string& plan) { return !lancer("powercfg", {"/setactive", plan}).erreur; }
}  // namespace

// The copy is recorded before it is activated, so that undo always knows the plan to leave.
Statut reglagePlan::activerNouvelleCopie(sauvegardePlan s) const {
    const auto copie = lancer("powercfg", {"-duplicatescheme", cible_});
    s.Applique = copie.erreur ? "" : premierGUID(copie.sortie);
    if (s.Applique.empty()) {
        return echec(cible_ == guidPerformancesElevees
                         ? "le plan « Performances élevées » n'est pas disponible sur ce PC"
                         : "ce plan d'alimentation n'est pas disponible sur ce PC");
    }
    if (auto e = remplacerSauvegardeJson(info().ID, s)) return e;
    if (!activer(s.Applique)) return echec("impossible d'activer le plan d'alimentation");
    return {};
}

// The previous plan is recorded before anything changes; without it undo could not go back.
// Some PCs hide the plan: only a copy of it can be activated. Copies are never deleted, so
// applying again activates the copy already made rather than making another, which would
// also leave the setting shown as not in force.
Statut reglagePlan::Appliquer() {
    const auto lu = lireSauvegardeVerifiee<sauvegardePlan>(info().ID);
    if (!lu) return lu.erreur();
    const bool nouvelle = !*lu;
    sauvegardePlan s;
    if (nouvelle) {
        s = {planActif(), cible_};
        if (s.Origine.empty()) return echec("impossible de lire le plan d'alimentation actif");
        if (auto e = sauvegarder(info().ID, s)) return e;
    } else {
        s = **lu;
    }
    if (activer(cible_) || (!nouvelle && activer(s.Applique))) return {};
    const auto erreur = activerNouvelleCopie(s);
    if (erreur && nouvelle) supprimerSauvegarde(info().ID);
    return erreur;
}

Statut reglagePlan::Annuler() {
    const auto lu = lireSauvegardeVerifiee<sauvegardePlan>(info().ID);
    if (!lu) return lu.erreur();
    if (!*lu) return {};
    const auto& origine = (*lu)->Origine;
    if (origine.empty()) {
        return echec(
            "ancien plan d'alimentation inconnu : choisis-le dans les options d'alimentation "
            "de Windows");
    }
    if (!activer(origine)) return echec("impossible de remettre l'ancien plan d'alimentation");
    supprimerSauvegarde(info().ID);
    return {};
}

std::shared_ptr<Reglage> reglagePlanNormal() {
    InfoReglage info;
    info.ID = idPlanNormal;
    info.Nom = "Plan « Utilisation normale »";
    info.Categorie = "perf";
    return std::make_shared<reglagePlan>(std::move(info), guidEquilibre);
}
