#include "gpu/veille_ventilo.h"

#include "core/donnees.h"
#include "core/globales.h"
#include "gpu/carte_nv.h"
#include "gpu/courbe_ventilo.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
constexpr int vitesseMin = 30;
constexpr int vitesseMax = 100;
constexpr int essaisRendu = 3;
constexpr auto pauseRendu = std::chrono::milliseconds(100);

struct Veille {
    std::mutex verrou;
    std::condition_variable reveil;
    std::thread fil;
    bool arret = false;
};
Veille veille;

std::atomic<int> vitesse{vitesseVentiloInitiale};

// The fan-state lock.
std::mutex verrouEtat;
std::optional<etatVentilo> publie;
std::function<void()> apresPasse;

// This run set the fans manual, or found them so: a hand-back is owed.
std::atomic<bool> ventilosEnManuel{false};

void publier(const etatVentilo& e) {
    std::function<void()> action;
    {
        std::lock_guard garde(verrouEtat);
        publie = e;
        action = apresPasse;
    }
    if (action) action();
}

int bornerAuxVentilateurs(int niveau, const etatVentilo& e) {
    return e.niveauMin <= e.niveauMax ? std::clamp(niveau, e.niveauMin, e.niveauMax) : niveau;
}

void piloter(std::uintptr_t gpu, const etatVentilo& e) {
    if (const auto niveau = niveauVoulu(modeVentilo(), e.temperature, vitesse)) {
        static_cast<void>(reglerVentilo(gpu, true, bornerAuxVentilateurs(*niveau, e)));
        ventilosEnManuel = true;
    } else if (ventilosEnManuel && !reglerVentilo(gpu, false, 0)) {
        ventilosEnManuel = false;
    }
}

void vitesseMemorisee() {
    const auto verrou = verrouillerDonnees();
    if (donnees.VentiloFixe > 0) vitesse = std::clamp(donnees.VentiloFixe, vitesseMin, vitesseMax);
}

bool arretDemande() {
    std::lock_guard verrou(veille.verrou);
    return veille.arret;
}

// Stops early when asked to; false then.
bool attendre(std::chrono::milliseconds periode) {
    std::unique_lock verrou(veille.verrou);
    return !veille.reveil.wait_for(verrou, periode, [] { return veille.arret; });
}

void boucle(std::chrono::milliseconds periode) {
    auto gpu = premierGPU();
    if (!gpu) {
        etatVentilo e;
        e.erreur = gpu.erreur().texte;
        publier(e);
        return;
    }
    auto poignee = *gpu;
    // Finding the card may take long (the driver loads): a close asked meanwhile wins.
    if (arretDemande()) return;
    // A cooler left manual by an earlier run that ended badly is handed back even when no mode
    // is stored.
    if (ventilateursEnManuel(poignee)) ventilosEnManuel = true;
    while (!arretDemande()) {
        passeVentilo(poignee);
        if (!attendre(periode)) return;
    }
}
}  // namespace

std::optional<int> niveauVoulu(const std::string& mode, int temperature, int vitesseFixe) {
    if (mode == "fixe") {
        if (temperature <= temperatureSureVentilo) return vitesseFixe;
        return std::max(vitesseFixe, niveauCourbe(*courbeDuMode("performance"), temperature));
    }
    const auto* courbe = courbeDuMode(mode);
    if (courbe && temperature > 0) return niveauCourbe(*courbe, temperature);
    return std::nullopt;
}

void passeVentilo(std::uintptr_t& gpu) {
    const auto e = lireVentilo(gpu);
    if (e.ok) {
        piloter(gpu, e);
    } else if (auto autre = premierGPU()) {
        // After a driver reset the old handle is refused for good.
        gpu = *autre;
    }
    publier(e);
}

void surveillerVentilo(std::chrono::milliseconds periode) {
    std::lock_guard garde(veille.verrou);
    if (veille.fil.joinable() || programmeFerme) return;
    vitesseMemorisee();
    veille.arret = false;
    veille.fil = std::thread(boucle, periode);
}

void arreterVentilo() {
    std::thread fil;
    {
        std::lock_guard garde(veille.verrou);
        veille.arret = true;
        fil = std::move(veille.fil);
    }
    veille.reveil.notify_all();
    if (fil.joinable()) fil.join();
}

void ventiloAuto() {
    if (modeVentilo().empty() && !ventilosEnManuel) return;
    for (int essai = 0; essai < essaisRendu; ++essai) {
        if (essai > 0) std::this_thread::sleep_for(pauseRendu);
        const auto gpu = premierGPU();
        if (gpu && !reglerVentilo(*gpu, false, 0)) {
            ventilosEnManuel = false;
            return;
        }
    }
}

void rendreVentilosTrouvesManuels() {
    const auto gpu = premierGPU();
    if (!gpu || !ventilateursEnManuel(*gpu)) return;
    ventilosEnManuel = true;
    ventiloAuto();
}

void ventiloAutoUrgence() {
    if (!ventilosEnManuel) return;
    if (const auto gpu = premierGPU()) static_cast<void>(reglerVentilo(*gpu, false, 0));
}

std::optional<etatVentilo> etatVentiloPublie() {
    std::lock_guard garde(verrouEtat);
    return publie;
}

int vitesseVentilo() { return vitesse; }

void choisirVitesseVentilo(int pourcent) { vitesse = pourcent; }

void surPasseVentilo(std::function<void()> action) {
    std::lock_guard garde(verrouEtat);
    apresPasse = std::move(action);
}
