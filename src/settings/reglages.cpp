#include "settings/reglages.h"

#include "core/donnees.h"
#include "settings/lecture_etats.h"
#include "settings/reglage_registre.h"

std::vector<InfoReglage> infosAffichees;
bool infosChargees = false;

namespace {
listeReglages& liste() {
    static listeReglages reglages;
    return reglages;
}

const std::string idTimerGlobal = "timer-global";
// The retired setting wrote one number at a key that always exists: nothing else, no key made.
const lieuReg lieuTimer{"HKLM",
                        "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\kernel",
                        "",
                        {"GlobalTimerResolutionRequests"},
                        formeValeur::dword};
}  // namespace

void construireReglages(listeReglages reglages) { liste() = std::move(reglages); }

const listeReglages& reglages() { return liste(); }

std::vector<InfoReglage> lireInfos(const listeReglages& reglages) {
    std::vector<InfoReglage> infos;
    infos.reserve(reglages.size());
    // The power settings share one query of the tool for the whole reading.
    const lectureEtats lecture;
    for (const auto& r : reglages) {
        auto info = r->Info();
        info.Actif = r->EstActif();
        info.Annulable = aSauvegarde(info.ID);
        infos.push_back(std::move(info));
    }
    return infos;
}

std::vector<InfoReglage> lireInfos() { return lireInfos(reglages()); }

// The backup sits in a file any program of the user can edit, and is undone elevated at every
// start without a click: entries elsewhere than the timer's own value are dropped unread. A backup
// that does not decode is left as it is.
void nettoyerTimerGlobal() {
    std::vector<sauvegardeReg> sauvegarde;
    if (!lireSauvegarde(idTimerGlobal, sauvegarde)) return;
    auto gardees = sauvegarde;
    std::erase_if(gardees, [](const sauvegardeReg& s) { return !dansLieu(s, lieuTimer); });
    if (!restaurerValeurs(gardees)) {
        supprimerSauvegarde(idTimerGlobal);
    } else if (gardees.size() != sauvegarde.size()) {
        // Kept for the next start, without what it must never restore.
        remplacerSauvegardeJson(idTimerGlobal, gardees);
    }
}
