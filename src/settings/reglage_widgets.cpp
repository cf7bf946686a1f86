#include "settings/reglage_widgets.h"

#include "core/donnees.h"
#include "core/texte.h"
#include "core/win32.h"
#include "settings/reglage_registre.h"

namespace {
const std::string cleStrategie = "SOFTWARE\\Policies\\Microsoft\\Dsh";
const std::string nomStrategie = "AllowNewsAndInterests";
const Octets zero{0, 0, 0, 0};
const std::string modeRegistre = "registre";
const std::string modePaquet = "paquet";

const std::vector<std::string> retraitPaquet{
    "-NoProfile", "-ExecutionPolicy", "RemoteSigned", "-Command",
    "Get-AppxPackage -AllUsers *WebExperience* | Remove-AppxPackage -AllUsers -ErrorAction Stop"};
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
}  // namespace

void to_json(json& j, const sauvegardeWidgets& s) {
    j = {{"mode", s.Mode}, {"valeur", s.Valeur}};
    if (!s.CleCreee.empty()) j["cleCreee"] = s.CleCreee;
}

// Any other form (another kind's backup, an unknown mode, a created key off the policy path)
// does not decode.
void from_json(const json& j, sauvegardeWidgets& s) {
    if (!j.is_object()) throw std::invalid_argument("sauvegardeWidgets");
    sauvegardeWidgets lu;
    j.at("mode").get_to(lu.Mode);
    j.at("valeur").get_to(lu.Valeur);
    if (j.contains("cleCreee")) j.at("cleCreee").get_to(lu.CleCreee);
    const bool modeConnu = lu.Mode == modeRegistre || lu.Mode == modePaquet;
    const bool cleDuChemin = lu.CleCreee.empty() || sousCle(cleStrategie, lu.CleCreee);
    if (!modeConnu || !cleDuChemin) throw std::invalid_argument("sauvegardeWidgets");
    s = std::move(lu);
}

void reglageWidgets::nettoyerAncienneSauvegarde() const {
    sauvegardeWidgets sauvegarde;
    if (aSauvegarde(info().ID) && !lireSauvegarde(info().ID, sauvegarde)) {
        supprimerSauvegarde(info().ID);
    }
}

bool reglageWidgets::EstActif() {
    sauvegardeWidgets sauvegarde;
    if (lireSauvegarde(info().ID, sauvegarde) && sauvegarde.Mode == modePaquet) return true;
    const auto lu = regRead("HKLM", cleStrategie, nomStrategie);
    return lu && sameValue(*lu, 4, zero);
}

Statut reglageWidgets::Appliquer() {
    nettoyerAncienneSauvegarde();
    auto lu = regRead("HKLM", cleStrategie, nomStrategie);
    const RegValue avant = lu ? std::move(*lu) : RegValue{};
    const auto creee = avant.Exists ? std::string() : premiereCleAbsente("HKLM", cleStrategie);
    if (!regWrite("HKLM", cleStrategie, nomStrategie, 4, zero)) {
        return sauvegarder(info().ID, sauvegardeWidgets{modeRegistre, avant, creee});
    }
    const auto retrait = lancer("powershell.exe", retraitPaquet);
    if (retrait.erreur) {
        return echec("Windows bloque ce réglage. " +
                     premiersOctets(rogner(retrait.sortie), longueurMessageOutil));
    }
    return sauvegarder(info().ID, sauvegardeWidgets{modePaquet, {}});
}

// The backup names no location: undo only touches the policy value, and the keys of its path
// that applying created.
Statut reglageWidgets::Annuler() {
    nettoyerAncienneSauvegarde();
    sauvegardeWidgets sauvegarde;
    if (!lireSauvegarde(info().ID, sauvegarde)) return {};
    if (sauvegarde.Mode == modePaquet) {
        if (!reinstalle(lancer("winget", reinstallationPaquet))) {
            return echec("réinstalle « Windows Web Experience Pack » depuis le Microsoft Store");
        }
    } else {
        const sauvegardeReg valeur{"HKLM", cleStrategie, nomStrategie, sauvegarde.Valeur,
                                   sauvegarde.CleCreee};
        if (auto e = restaurerValeurs({valeur})) return e;
    }
    supprimerSauvegarde(info().ID);
    return {};
}
