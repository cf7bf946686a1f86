#include "gpu/reglage_nv.h"

#include "gpu/session_nv.h"
#include "settings/lecture_etats.h"
#include "settings/sauvegarde_lue.h"

void to_json(json& j, const sauvegardeLimite& s) {
    j = {{"existait", s.Existait}, {"valeur", s.Valeur}};
}

void from_json(const json& j, sauvegardeLimite& s) {
    const champsSauvegarde champs(j);
    s = {champs.booleen("existait"), champs.entier32("valeur")};
}

namespace {
// Opening a driver session loads every driver setting: one reading shares one.
struct sessionDeLecture {
    Resultat<sessionDRS> session;
};
}  // namespace

bool reglageNV::EstActif() {
    const auto actif = [this](const Resultat<sessionDRS>& s) {
        return s && lireReglageNV(*s, id_) == valeur_;
    };
    if (auto* lecture = lectureEtats::enCours()) {
        return actif(
            lecture->partage<sessionDeLecture>([] { return sessionDeLecture{sessionNV()}; })
                .session);
    }
    return actif(sessionNV());
}

Statut reglageNV::Appliquer() {
    auto s = sessionNV();
    if (!s) return s.erreur();
    if (!aSauvegarde(info().ID)) {
        const auto avant = lireReglageNV(*s, id_);
        const sauvegardeLimite sauvegarde{avant.has_value(), avant.value_or(0)};
        if (auto e = sauvegarder(info().ID, sauvegarde)) return e;
    }
    if (auto e = ecrireReglageNV(*s, id_, valeur_)) return e;
    return enregistrerNV(std::move(*s));
}

Statut reglageNV::Annuler() {
    return remettreReglageNV(info().ID, id_, siSuppressionRefusee::echouer);
}

namespace {
// A setting someone else already removed needs no deleting: the driver refuses to delete what
// is not there, and undo would otherwise fail for good.
Statut remettreAbsent(const sessionDRS& s, std::uint32_t identifiant, siSuppressionRefusee repli) {
    if (supprimerReglageNV(s, identifiant) || !lireReglageNV(s, identifiant)) return {};
    if (repli == siSuppressionRefusee::ecrireZero) return ecrireReglageNV(s, identifiant, 0);
    return echec("impossible de remettre le réglage NVIDIA");
}
}  // namespace

Statut remettreReglageNV(const std::string& cle, std::uint32_t identifiant,
                         siSuppressionRefusee repli) {
    const auto lu = lireSauvegardeVerifiee<sauvegardeLimite>(cle);
    if (!lu) return lu.erreur();
    if (!*lu) return {};
    const auto& avant = **lu;
    auto s = sessionNV();
    if (!s) return s.erreur();
    const auto erreur = avant.Existait ? ecrireReglageNV(*s, identifiant, avant.Valeur)
                                       : remettreAbsent(*s, identifiant, repli);
    if (erreur) return erreur;
    if (auto e = enregistrerNV(std::move(*s))) return e;
    supprimerSauvegarde(cle);
    return {};
}
