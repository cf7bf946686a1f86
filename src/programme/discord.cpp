#include "programme/discord.h"

#include "core/globales.h"
#include "interface/langue.h"
#include "plateforme/plateforme.h"
#include "programme/adresse_web.h"
#include "programme/trame_discord.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {
constexpr const char* texteDetails = "Optimisation en cours…";
constexpr int nombreTubes = 10;
constexpr auto periodeActivite = std::chrono::seconds(30);

struct Presence {
    std::mutex verrouDetails;
    std::string details = texteDetails;
    // The refresh signal, room for one, and the stop; under their own lock.
    std::mutex verrou;
    std::condition_variable reveil;
    bool signal = false;
    bool arret = false;
    std::thread fil;
};

// Never destroyed: the process ends without running destructors, and the worker may outlive
// every static.
Presence& presence() {
    static auto* const p = new Presence;
    return *p;
}

// The build's pause; the environment may only shorten it, to a second at least.
std::chrono::seconds pauseReprise() {
    const auto texte = plateforme().systeme->variable("VELLUMTIDE_DISCORD_REPRISE_S");
    const long demandee = std::strtol(texte.c_str(), nullptr, 10);
    return std::chrono::seconds(demandee >= 1 && demandee < VELLUMTIDE_DISCORD_REPRISE_S
                                    ? demandee
                                    : VELLUMTIDE_DISCORD_REPRISE_S);
}

// False when the worker is to stop; a refresh signal counts only when `signalCompte`.
bool patienterPresence(std::chrono::seconds duree, bool signalCompte) {
    auto& p = presence();
    std::unique_lock garde(p.verrou);
    p.reveil.wait_for(garde, duree, [&] { return p.arret || (signalCompte && p.signal); });
    return !p.arret;
}

void prendreSignal() {
    auto& p = presence();
    std::lock_guard garde(p.verrou);
    p.signal = false;
}

Resultat<std::unique_ptr<Tube>> ouvrirTubeDiscord() {
    Resultat<std::unique_ptr<Tube>> tube = Erreur{};
    for (int i = 0; i < nombreTubes; ++i) {
        tube = plateforme().tubes->ouvrir("\\\\.\\pipe\\discord-ipc-" + std::to_string(i));
        if (tube) break;
    }
    return tube;
}

nlohmann::json poigneeDeMain() { return {{"v", 1}, {"client_id", VELLUMTIDE_DISCORD_APPLICATION}}; }

std::int64_t nanosecondesUnix() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

nlohmann::json activite() {
    std::string details;
    {
        auto& p = presence();
        std::lock_guard garde(p.verrouDetails);
        details = p.details;
    }
    auto bouton = nlohmann::json::object();
    bouton["label"] = tr("Nous rejoindre");
    bouton["url"] = adresseCommunaute();
    auto activiteMontree = nlohmann::json::object();
    activiteMontree["details"] = tr(details);
    activiteMontree["timestamps"]["start"] = globales.heureDebut;
    activiteMontree["assets"]["large_image"] =
        adresseWeb("VELLUMTIDE_DISCORD_LOGO", VELLUMTIDE_DISCORD_LOGO);
    activiteMontree["assets"]["large_text"] = "Vellumtide";
    activiteMontree["buttons"] = nlohmann::json::array({bouton});
    auto commande = nlohmann::json::object();
    commande["cmd"] = "SET_ACTIVITY";
    commande["args"]["pid"] = plateforme().systeme->identifiantProcessus();
    commande["args"]["activity"] = std::move(activiteMontree);
    commande["nonce"] = std::to_string(nanosecondesUnix());
    return commande;
}

Statut sessionDiscord() {
    auto tube = ouvrirTubeDiscord();
    if (!tube) return tube.erreur();
    Tube& t = **tube;
    if (auto erreur = ecrireTrame(t, opPoigneeDeMain, poigneeDeMain())) return erreur;
    if (auto erreur = lireTrame(t)) return erreur;
    for (;;) {
        // Taken before the activity is built: a switch after this point signals again.
        prendreSignal();
        if (auto erreur = ecrireTrame(t, opCommande, activite())) return erreur;
        if (auto erreur = lireTrame(t)) return erreur;
        if (!patienterPresence(periodeActivite, true)) return echec("présence arrêtée");
    }
}

void lancerDiscord() {
    static const bool inscrit = [] {
        surChangementLangue(majDiscord);
        return true;
    }();
    static_cast<void>(inscrit);
    auto& p = presence();
    if (p.fil.joinable()) return;
    const auto pause = pauseReprise();
    p.fil = std::thread([pause] {
        do {
            sessionDiscord();
        } while (patienterPresence(pause, false));
    });
}

void majDiscord() {
    auto& p = presence();
    {
        std::lock_guard garde(p.verrouDetails);
        p.details = texteDetails;
    }
    {
        std::lock_guard garde(p.verrou);
        p.signal = true;
    }
    p.reveil.notify_one();
}

void arreterDiscord() {
    auto& p = presence();
    {
        std::lock_guard garde(p.verrou);
        p.arret = true;
    }
    p.reveil.notify_all();
    if (p.fil.joinable()) p.fil.join();
    std::lock_guard garde(p.verrou);
    p.arret = false;
    p.signal = false;
}
