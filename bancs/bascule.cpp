// One setting switched from its card: the time from the click on the card's zone, through the
// task (the setting's change, then the fresh reading of every state), to the toast on the
// interface thread; and apart, the reading of every state (`lireInfos`) that follows a
// toggle. The page is drawn and clicked through the interface's own entry points, over a
// simulated window and a recording surface; the settings act on the PC the bench runs on.
// Prints figures; asserts nothing.
#include "core/donnees.h"
#include "core/win32.h"
#include "fenetre_simulee.h"
#include "gpu/nvreglages.h"
#include "interface/champs.h"
#include "interface/evenements.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/tache.h"
#include "interface/ui.h"
#include "pc_du_banc.h"
#include "screens/optimisations.h"
#include "settings/reglages.h"
#include "surface_enregistree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr int allersRetours = 3;
constexpr int pageOptim = 3;

// One setting per kind; the word finds its card alone through the page's search, in French
// and in English. A registry card's click should reach its toast within `cibleMs` on the demo
// PC under Wine; the other kinds have no target.
struct Cas {
    const char* genre;
    const char* id;
    const char* mot;
    double cibleMs = 0;
};
constexpr Cas cas[] = {
    {"registre", "recall", "recall", 700},
    {"paramètre d'alimentation", "usb-veille", "usb"},
    {"pilote NVIDIA", "nv-multithread", "opengl"},
};

using Horloge = std::chrono::steady_clock;

double msDepuis(Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

struct Mesures {
    std::vector<double> ms;

    void afficher(const char* genre, const char* quoi, double cibleMs = 0) {
        std::sort(ms.begin(), ms.end());
        std::printf("[ chiffres ] bascule %s, %s : %.1f ms min, %.1f ms médiane (%zu fois)", genre,
                    quoi, ms.front(), ms[ms.size() / 2], ms.size());
        if (cibleMs > 0) std::printf(" (cible sous Wine < %.0f ms)", cibleMs);
        std::printf("\n");
    }
};

SurfaceEnregistree surface;

void image() {
    surface.effacer();
    peindreCadre(surface);
    apresPeinture();
}

const zone* zoneDe(const std::string& id) {
    for (const auto& z : ui.zones) {
        if (z.id == id) return &z;
    }
    return nullptr;
}

// The card alone on the page, as the search shows it.
const zone* carte(FenetreSimulee& fenetre, const Cas& c) {
    if (!optimisations.recherche) ouvrirRecherche();
    fenetre.definirTexteChamp(champsUI.recherche, c.mot);
    image();
    return zoneDe(std::string("reglage:") + c.id);
}

// Press and release in the middle of the zone; the task's result step, queued for the
// interface thread, is run as the window would run it when woken.
bool cliquerJusquAuToast(const zone& z) {
    ui.texteToast.clear();
    const int x = static_cast<int>(z.x + z.w / 2);
    const int y = static_cast<int>(z.y + z.h / 2);
    sourisBas(x, y);
    sourisHaut(x, y);
    if (!ui.occupe && ui.texteToast.empty()) return false;
    while (ui.occupe || ui.texteToast.empty()) {
        viderFileUI();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return !ui.toastErreur;
}

bool actif(const std::string& id) {
    return std::any_of(infosAffichees.begin(), infosAffichees.end(),
                       [&](const InfoReglage& i) { return i.ID == id && i.Actif; });
}

bool mesurer(FenetreSimulee& fenetre, const Cas& c) {
    Mesures activer, remettre, lecture;
    for (int i = 0; i < 2 * allersRetours; ++i) {
        const zone* z = carte(fenetre, c);
        if (!z) {
            std::printf("[ chiffres ] bascule %s : pas de carte « %s »\n", c.genre, c.id);
            return false;
        }
        const bool versActif = !actif(c.id);
        const auto debut = Horloge::now();
        if (!cliquerJusquAuToast(*z)) {
            std::printf("[ chiffres ] bascule %s : %s\n", c.genre, ui.texteToast.c_str());
            return false;
        }
        const double ms = msDepuis(debut);
        if (actif(c.id) != versActif) {
            std::printf("[ chiffres ] bascule %s : « %s » n'a pas changé (%s)\n", c.genre, c.id,
                        ui.texteToast.c_str());
            return false;
        }
        (versActif ? activer : remettre).ms.push_back(ms);
        const auto debutLecture = Horloge::now();
        infosAffichees = lireInfos();
        lecture.ms.push_back(msDepuis(debutLecture));
    }
    activer.afficher(c.genre, "clic → toast, activation", c.cibleMs);
    remettre.afficher(c.genre, "clic → toast, retour", c.cibleMs);
    lecture.afficher(c.genre, "lireInfos après la bascule");
    return true;
}
}  // namespace

int main() {
    auto plateformeBanc = plateformeDuBanc();
    auto fenetre = std::make_unique<FenetreSimulee>();
    FenetreSimulee& fenetreSimulee = *fenetre;
    plateformeBanc.fenetre = std::move(fenetre);
    installerPlateforme(std::move(plateformeBanc));
    chargerDonnees();
    initLangue();
    construireReglages(catalogueEtNVIDIA());
    reinitialiserUI();
    creerFenetre();
    echelle = 1;
    infosAffichees = lireInfos();
    infosChargees = true;
    allerPage(pageOptim);
    std::printf("[ chiffres ] %zu réglages, %d allers-retours par réglage\n", reglages().size(),
                allersRetours);
    bool complet = true;
    for (const Cas& c : cas) complet = mesurer(fenetreSimulee, c) && complet;
    installerPlateforme({});
    return complet ? 0 : 1;
}
