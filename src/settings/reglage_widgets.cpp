#include "settings/reglage_widgets.h"

#include "core/donnees.h"
#include "core/texte.h"
#include "core/win32.h"
#include "settings/reglage_registre.h"
#include "settings/sauvegarde_lue.h"

namespace {
const std::string cleStrategie = "SOFTWARE\\Policies\\Microsoft\\Dsh";
const std::string nomStrategie = "AllowNewsAndInterests";
const Octets zero{0, 0, 0, 0};
const std::string modeRegistre = "registre";
const std::string modePaquet = "paquet";

// Its error, in the user's language, is shown: in UTF-8.
const std::vector<std::string> retraitPaquet{"-NoProfile", "-ExecutionPolicy", "RemoteSigned",
                                             "-Command",
                                             prefixeUtf8 +
                                                 "Get-AppxPackage -AllUsers *WebExperience* | "
                                                 "Remove-AppxPackage -AllUsers -ErrorAction Stop"};
const std::vector<std::string> reinstallationPaquet{"install",
                                                    "--id",
                                                    "9MSSGKG348SP",
                                                    "-e",
                                                    "--source",
                                                    "msstore",
                                                    "--accept-package-agreements",
                                                    "--accept-source-agreements",
                                                    "--silent"};
constexpr std::size_t longueurMessageOutil = 160;

// The package put back by the user in the meantime is as good as reinstalled: otherwise the
// undo could never succeed again.
bool reinstalle(const SortieOutil& sortie) {
    constexpr unsigned long dejaInstalle = 0x8A15002B;
    return !sortie.erreur || sortie.erreur->texte == texteStatutSortie(dejaInstalle);
}

sauvegardeReg valeurStrategie(const sauvegardeWidgets& s) {
    return {"HKLM", cleStrategie, nomStrategie, s.Valeur, s.CleCreee};
}
}  // namespace

void to_json(json& j, const sauvegardeWidgets& s) {
    j = {{"mode", s.Strategie ? modeRegistre : modePaquet},
         {"valeur", s.Strategie ? s.Valeur : RegValue{}}};
    if (!s.CleCreee.empty()) j["cleCreee"] = s.CleCreee;
    if (s.Strategie && s.Paquet) j["paquet"] = true;
}

// Any other form (another kind's backup, an unknown mode, a created key off the policy path)
// does not decode.
void from_json(const json& j, sauvegardeWidgets& s) {
    const champsSauvegarde champs(j);
    const auto mode = champs.texte("mode");
    sauvegardeWidgets lu{mode == modeRegistre, champs.objet("valeur").get<RegValue>(),
                         champs.texteFacultatif("cleCreee").value_or(""),
                         champs.booleenFacultatif("paquet").value_or(mode == modePaquet)};
    exiger(mode == modeRegistre || mode == modePaquet);
    exiger(lu.Strategie
               ? dansLieu(valeurStrategie(lu), lieuFixe("HKLM", cleStrategie, nomStrategie))
               : !j.contains("paquet") && !lu.Valeur.Exists && lu.CleCreee.empty());
    s = std::move(lu);
}

Statut reglageWidgets::enregistrer(const sauvegardeWidgets& s) const {
    if (auto e = remplacerSauvegardeJson(info().ID, s)) {
        return echec("sauvegarde impossible : " + e->texte);
    }
    return {};
}

bool reglageWidgets::EstActif() {
    sauvegardeWidgets sauvegarde;
    if (lireSauvegarde(info().ID, sauvegarde) && sauvegarde.Paquet) return true;
    const auto lu = regRead("HKLM", cleStrategie, nomStrategie);
    return lu && sameValue(*lu, 4, zero);
}

// Each route is recorded before it is taken; a route that fails leaves the record as it was.
Statut reglageWidgets::Appliquer() {
    const auto lu = lireSauvegardeVerifiee<sauvegardeWidgets>(info().ID);
    if (!lu) return lu.erreur();
    const auto& avant = *lu;
    const auto base = avant.value_or(sauvegardeWidgets{});
    bool enregistree = avant.has_value();
    if (!base.Strategie) {
        auto s = base;
        auto valeur = regRead("HKLM", cleStrategie, nomStrategie);
        s.Strategie = true;
        s.Valeur = valeur ? std::move(*valeur) : RegValue{};
        s.CleCreee = s.Valeur.Exists ? std::string() : premiereCleAbsente("HKLM", cleStrategie);
        if (auto e = enregistrer(s)) return e;
        enregistree = false;
    }
    if (!regWrite("HKLM", cleStrategie, nomStrategie, 4, zero)) return {};
    if (!base.Paquet || !enregistree) {
        auto s = base;
        s.Paquet = true;
        if (auto e = enregistrer(s)) return e;
    }
    const auto retrait = lancer("powershell.exe", retraitPaquet);
    if (retrait.erreur) {
        if (avant) {
            remplacerSauvegardeJson(info().ID, *avant);
        } else {
            supprimerSauvegarde(info().ID);
        }
        return echec("Windows bloque ce réglage. " +
                     premiersOctets(rogner(retrait.sortie), longueurMessageOutil));
    }
    return {};
}

// The backup names no location: undo only touches the policy value, and the keys of its path
// that applying created.
Statut reglageWidgets::Annuler() {
    const auto lu = lireSauvegardeVerifiee<sauvegardeWidgets>(info().ID);
    if (!lu) return lu.erreur();
    if (!*lu) return {};
    const auto& sauvegarde = **lu;
    if (sauvegarde.Strategie) {
        if (auto e = restaurerValeurs({valeurStrategie(sauvegarde)})) return e;
    }
    if (sauvegarde.Paquet && !reinstalle(lancer("winget", reinstallationPaquet))) {
        return echec("réinstalle « Windows Web Experience Pack » depuis le Microsoft Store");
    }
    supprimerSauvegarde(info().ID);
    return {};
}
