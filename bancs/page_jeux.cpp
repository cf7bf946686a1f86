// The games page with 100 tiles, each with its cover (a 600 × 900 JPEG from the program's
// cache): the process's memory before and after the covers are loaded and drawn once, and
// the time of one full frame at the top of the page and at its middle, through GDI+ at the
// window's size. Prints figures; asserts nothing.
#include "core/chemin_windows.h"
#include "core/donnees.h"
#include "core/win32.h"
#include "games/jeuximages.h"
#include "games/recherchejeux.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/ui.h"
#include "lire_fichier.h"
#include "mesure_image.h"
#include "pc_du_banc.h"
#include "pc_simule.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/tampons.h"
#include "programme/jaquettes.h"
#include "programme/jeux.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
constexpr int nombreJeux = 100;
constexpr int images = 30;
constexpr int pageJeux = 2;
constexpr std::uint32_t premierNumero = 900000;
// The page's tile, in logical units.
constexpr float largeurTuile = 218.4F;
constexpr float hauteurTuile = 327.6F;

// Committed memory (Wine leaves the extended counters' private usage at zero).
double memoireMio() {
    PROCESS_MEMORY_COUNTERS m{};
    m.cb = sizeof m;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &m, sizeof m)) return -1;
    return static_cast<double>(m.PagefileUsage) / (1024.0 * 1024.0);
}

}  // namespace

int main() {
    if (!demarrerBancPage("page des jeux")) return 1;
    const auto couverture =
        lireFichier(dossierFixtures() + "/jaquettes/892970_library_600x900.jpg");
    if (!couverture) {
        std::puts("[ chiffres ] page des jeux : jaquette de démonstration introuvable");
        return 1;
    }
    const auto dossier = dossierJaquettes().value_or("");
    plateforme().fichiers->creerDossiers(dossier);
    std::vector<Jeu> jeux;
    for (int i = 0; i < nombreJeux; ++i) {
        const auto appid = premierNumero + static_cast<std::uint32_t>(i);
        plateforme().fichiers->ecrireAtomique(
            joindre(dossier, std::to_string(appid) + "_library_600x900.jpg"), *couverture);
        jeux.push_back(
            {"Jeu " + std::to_string(i), "C:\\Jeux\\j" + std::to_string(i) + ".exe", false, appid});
    }
    premiereRechercheDuLancement();
    remplacerJeux({numeroterLecture(), jeux, std::vector<EtatJeu>(jeux.size())});
    jeuxAffiches.chargementLance = true;
    ui.pageCourante = pageJeux;

    const double avant = memoireMio();
    echelle = 1.0F;
    for (const auto& jeu : jeux) {
        jaquettes().image(jeu, "library_600x900.jpg", vignetteDe(largeurTuile, hauteurTuile));
    }
    jaquettes().chercherEnAttente([] {});
    const double chargees = memoireMio();

    const ContexteEcran ecran(GetDC(nullptr));
    TamponsPeinture tampons;
    if (!tampons.preparer(ecran.get(), px(1320), px(840))) return 1;
    // Every row drawn once: GDI+ decodes a cover the first time it is drawn.
    const float hauteur = 20 * 391.6F + 10;
    for (float y = 0; y < hauteur; y += 300) {
        ui.defilCible[pageJeux] = y;
        ui.valeursAnim[cleDefil(pageJeux)] = y;
        tampons.composer();
    }
    const double dessinees = memoireMio();
    ui.defilCible[pageJeux] = 0;
    ui.valeursAnim[cleDefil(pageJeux)] = 0;
    const double haut = medianeImageMs(tampons, images);
    ui.defilCible[pageJeux] = 10 * 391.6F;
    ui.valeursAnim[cleDefil(pageJeux)] = 10 * 391.6F;
    const double milieu = medianeImageMs(tampons, images);
    std::printf(
        "[ chiffres ] page des jeux, %d tuiles avec jaquette 600x900 : mémoire engagée %.1f Mio "
        "avant, %.1f Mio jaquettes chargées, %.1f Mio après les avoir toutes dessinées ; image "
        "%dx%d : %.2f ms médiane en haut, %.2f ms au milieu (%d images)\n",
        nombreJeux, avant, chargees, dessinees, px(1320), px(840), haut, milieu, images);
    installerPlateforme({});
    return 0;
}
