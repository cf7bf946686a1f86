#include "programme/maj.h"

#include "core/chemin_windows.h"
#include "core/globales.h"
#include "interface/langue.h"
#include "interface/tache.h"
#include "interface/ui.h"
#include "lifecycle/remplacement.h"
#include "lifecycle/service_maj.h"
#include "plateforme/plateforme.h"
#include "programme/fermeture.h"
#include "programme/instance.h"
#include "programme/principal.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

std::function<void(int)> finProcessusMaj = terminer;

namespace {
constexpr auto intervalleSondage = std::chrono::seconds(60);
constexpr int essaisAncien = 20;
}  // namespace

etatMaj& majUI() {
    static etatMaj etat;
    return etat;
}

std::optional<infoMaj> demanderMaj() {
    json reponse;
    if (appelServeur("/version", json::object(), reponse)) return std::nullopt;
    auto info = infoDepuisJson(reponse);
    if (!info || !majOfferte(*info, globales.build, cleMaj())) return std::nullopt;
    return info;
}

void annoncerMaj(const infoMaj& info) {
    auto& m = majUI();
    if (m.connue) return;
    m.connue = info;
    ui.ecranExclusif = true;
    redessiner();
}

void retirerAncienExe() {
    supprimerNouveauOublie();
    const auto chemins = cheminsDeMaj();
    if (!chemins) return;
    auto& f = *plateforme().fichiers;
    // The previous copy may still be ending: its file is locked until it has.
    for (int essai = 0; essai < essaisAncien && f.decrire(chemins->ancien); ++essai) {
        if (!f.supprimer(chemins->ancien)) return;
        plateforme().systeme->patienter(std::chrono::seconds(1));
    }
}

namespace {
std::mutex verrouSondageMaj;
std::condition_variable reveilSondageMaj;
bool arretSondageMaj = false;
std::thread travailleurSondageMaj;
std::thread travailleurNettoyageMaj;

// True when the watch must stop: the close, or a test's end.
bool attendreProchainSondage() {
    std::unique_lock garde(verrouSondageMaj);
    return reveilSondageMaj.wait_for(garde, intervalleSondage,
                                     [] { return arretSondageMaj || programmeFerme.load(); });
}

void sonder() {
    while (true) {
        if (auto info = demanderMaj()) {
            surUI([i = *info] { annoncerMaj(i); });
            return;
        }
        if (attendreProchainSondage()) return;
    }
}

void joindreTravailleursMaj() {
    {
        std::lock_guard garde(verrouSondageMaj);
        arretSondageMaj = true;
    }
    reveilSondageMaj.notify_all();
    for (auto* t : {&travailleurSondageMaj, &travailleurNettoyageMaj}) {
        if (t->joinable()) t->join();
    }
    std::lock_guard garde(verrouSondageMaj);
    arretSondageMaj = false;
}
}  // namespace

void nettoyerAncienExe() {
    if (travailleurNettoyageMaj.joinable()) travailleurNettoyageMaj.join();
    travailleurNettoyageMaj = std::thread(retirerAncienExe);
}

void surveillerMaj() {
    // Once per run; a second run in the same process (the tests) takes over from the first.
    joindreTravailleursMaj();
    nettoyerAncienExe();
    travailleurSondageMaj = std::thread(sonder);
}

void arreterMaj() {
    joindreTravailleursMaj();
    auto& m = majUI();
    m.connue.reset();
    m.etat.clear();
    m.erreur.clear();
    m.recus.store(0);
}

void installerMaj() {
    auto& m = majUI();
    if (!m.connue || m.etat == "telechargement" || m.etat == "installation") return;
    m.etat = "telechargement";
    m.erreur.clear();
    m.recus.store(0);
    redessiner();
    enArrierePlan([info = *m.connue]() -> etapeResultat {
        const auto erreur = telechargerEtRemplacer(info, majUI().recus);
        return [erreur] {
            auto& e = majUI();
            if (erreur) {
                e.etat = "erreur";
                e.erreur = erreur->texte;
                redessiner();
                return;
            }
            e.etat = "installation";
            apresImageMontree(relancer);
        };
    });
}

void relancer() {
    const auto chemins = cheminsDeMaj();
    // The new copy must find the fans automatic, the priorities back, the run closed and the
    // lock free, or it would believe this one crashed, or quit.
    fermetureComplete();
    libererInstance();
    // The close is done and the interface queue shut: this copy can do nothing more, and the
    // file in place is the new build already. Say so, and end.
    if (!chemins || plateforme().installation->demarrerDetache(chemins->cible, {},
                                                               dossierParent(chemins->cible))) {
        plateforme().shell->message(
            tr("La mise à jour est installée, mais la nouvelle version n'a pas pu démarrer. "
               "Relance Vellumtide."));
    }
    finProcessusMaj(0);
}
