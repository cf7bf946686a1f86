#include "games/partie.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "core/texte.h"
#include "games/jeux.h"
#include "games/tables_jeux.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {
bool dans(std::span<const std::string_view> liste, const std::string& nom) {
    return std::find(liste.begin(), liste.end(), nom) != liste.end();
}

// Below normal and idle are already out of the game's way; lowering them would raise them
// back later, or raise an idle one now.
bool auMoinsNormale(std::uint32_t classe) {
    return classe == classePriorite::normale || classe == classePriorite::auDessusNormale ||
           classe == classePriorite::haute || classe == classePriorite::tempsReel;
}

std::mutex verrouPartie;
std::string jeuActuel;
std::map<std::uint32_t, modifPriorite> abaisses;
std::function<void()> changement;

void signalerChangement() {
    std::function<void()> action;
    {
        std::lock_guard garde(verrouPartie);
        action = changement;
    }
    if (action) action();
}

// Under the game-mode lock.
void restaurerVerrouille() {
    for (const auto& [pid, modif] : abaisses) {
        if (auto p = plateforme().processus->ouvrirProcessus(pid, modif.creation)) {
            p->changerClassePriorite(modif.ancienne);
        }
    }
    abaisses.clear();
}

// Under the game-mode lock.
void abaisser(const std::vector<ProcessusVu>& liste, const std::set<std::string>& executables) {
    for (const auto& vu : liste) {
        const auto nom = minuscules(vu.nom);
        if (estJeu(nom, executables) || !dans(programmesDeFond(), nom)) continue;
        const auto deja = abaisses.find(vu.pid);
        if (deja != abaisses.end() && deja->second.creation == vu.creation) continue;
        auto p = plateforme().processus->ouvrirProcessus(vu.pid, vu.creation);
        if (!p) continue;
        const auto classe = p->classePriorite();
        if (!classe || !auMoinsNormale(*classe)) continue;
        if (!p->changerClassePriorite(classePriorite::sousNormale)) continue;
        // An entry under the same identifier is a process that has ended since.
        abaisses[vu.pid] = {nom, vu.creation, *classe};
    }
}

struct Veille {
    std::mutex verrou;
    std::condition_variable reveil;
    bool arret = false;
    // The worker is finding the games, which may take long: a stop does not wait for it.
    bool detection = false;
    std::thread fil;
};
Veille veille;

void boucleVeille(std::chrono::milliseconds periode) {
    {
        std::lock_guard garde(veille.verrou);
        if (veille.arret) return;
        veille.detection = true;
    }
    const auto jeux = detecterJeux();
    std::set<std::string> executables;
    for (const auto& jeu : jeux) executables.insert(jeu.exe());
    std::unique_lock garde(veille.verrou);
    veille.detection = false;
    while (!veille.arret) {
        // The check runs under the watch's lock: stopping waits for it to end.
        verifierPartie(executables);
        veille.reveil.wait_for(garde, periode, [] { return veille.arret; });
    }
}
}  // namespace

bool estJeu(const std::string& nom, const std::set<std::string>& executables) {
    const auto n = minuscules(nom);
    if (dans(executablesDeJeux(), n) || executables.count(n) > 0) return true;
    return n.starts_with("fivem_") && n.ends_with("_gtaprocess.exe");
}

void verifierPartie(const std::set<std::string>& executables) {
    const auto liste = plateforme().processus->instantaneProcessus();
    const auto jeu = std::find_if(liste.begin(), liste.end(),
                                  [&](const ProcessusVu& p) { return estJeu(p.nom, executables); });
    if (jeu == liste.end()) {
        finPartie();
        return;
    }
    bool nouveau = false;
    {
        std::lock_guard garde(verrouPartie);
        nouveau = jeuActuel.empty();
        jeuActuel = minuscules(jeu->nom);
    }
    if (nouveau) signalerChangement();
    if (!modePartieActif()) {
        restaurerPriorites();
        return;
    }
    std::lock_guard garde(verrouPartie);
    abaisser(liste, executables);
}

void finPartie() {
    bool fini = false;
    {
        std::lock_guard garde(verrouPartie);
        restaurerVerrouille();
        fini = !jeuActuel.empty();
        jeuActuel.clear();
    }
    if (fini) signalerChangement();
}

void restaurerPriorites() {
    std::lock_guard garde(verrouPartie);
    restaurerVerrouille();
}

std::string jeuEnCours() {
    std::lock_guard garde(verrouPartie);
    return jeuActuel;
}

std::vector<std::pair<std::uint32_t, modifPriorite>> prioritesAbaissees() {
    std::lock_guard garde(verrouPartie);
    return {abaisses.begin(), abaisses.end()};
}

void surChangementPartie(std::function<void()> action) {
    std::lock_guard garde(verrouPartie);
    changement = std::move(action);
}

void surveillerParties(std::chrono::milliseconds periode) {
    std::unique_lock garde(veille.verrou);
    if (programmeFerme || (veille.fil.joinable() && !veille.arret)) return;
    // A worker stopped during its detection ends once that is done.
    if (veille.fil.joinable()) {
        auto ancien = std::move(veille.fil);
        garde.unlock();
        ancien.join();
        garde.lock();
        if (veille.fil.joinable()) return;
    }
    veille.arret = false;
    veille.fil = std::thread(boucleVeille, periode);
}

void arreterParties() {
    std::thread fil;
    {
        std::lock_guard garde(veille.verrou);
        veille.arret = true;
        if (!veille.detection) fil = std::move(veille.fil);
    }
    veille.reveil.notify_all();
    if (fil.joinable()) fil.join();
    restaurerPriorites();
}

void attendreFinParties() {
    std::thread fil;
    {
        std::lock_guard garde(veille.verrou);
        if (!veille.arret) return;
        fil = std::move(veille.fil);
    }
    if (fil.joinable()) fil.join();
}
