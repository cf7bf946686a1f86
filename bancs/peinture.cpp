// The cost of one full frame as the window composes it: the background copied into the
// 32-bit back buffer, then the frame drawn over it through GDI+, at the window's size for
// scale 1.0 and 1.5, on the data of the PC it runs on: the tools page under what may lie over
// it, and the home page whole, its gauges at fixed figures. The copy to the screen is left out:
// there is no window here. Beside it, the least any frame costs, a bare clear of the whole
// buffer and its copy to another one as big, so each frame also reads as a multiple of that.
// Prints figures; asserts nothing.
#include "core/donnees.h"
#include "core/win32.h"
#include "diagnostics/infos_pc.h"
#include "diagnostics/systeme.h"
#include "interface/langue.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "pc_du_banc.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/tampons.h"
#include "programme/jeux.h"
#include "settings/reglages.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
constexpr int imagesMesurees = 30;
constexpr int imagesDeChauffe = 3;
constexpr int pageOutils = 8;
constexpr int pageAccueil = 0;

// What lies over the tools page.
struct Scene {
    const char* nom;
    bool menu;
    bool toast;
    bool occupe;
    int page = pageOutils;
};

constexpr Scene scenes[] = {
    {"page Outils", false, false, false},
    {"menu ouvert", true, false, false},
    {"toast", false, true, false},
    {"occupé", false, false, true},
    {"menu ouvert, toast et occupé", true, true, true},
    {"page Accueil", false, false, false, pageAccueil},
};

// Settled, as after the animations ended: every frame then draws the same picture.
void preparer(const Scene& scene) {
    reinitialiserUI();
    ui.pageCourante = scene.page;
    if (scene.menu) {
        ui.menuSurvole = true;
        ui.menuCible = 1;
        ui.menuDepart = 1;
        ui.menuChangement = maintenant() - 1;
        ui.valeursAnim["menuOuvert"] = 1;
    }
    if (scene.toast) {
        toast("« Plan d'alimentation Performances ultimes » activé.", false);
        ui.finToast = maintenant() + 3600;
        ui.valeursAnim["toast"] = 1;
    }
    if (scene.occupe) {
        ui.occupe = true;
        ui.texteOccupe = "Création du point de restauration";
    }
}

int relacherEcran(HDC contexte) { return ReleaseDC(nullptr, contexte); }
using ContexteEcran = Poignee<HDC, relacherEcran>;

struct Mesure {
    double min;
    double mediane;
};

template <typename Tracer>
Mesure mesurer(Tracer tracer) {
    std::vector<double> ms;
    for (int i = 0; i < imagesDeChauffe + imagesMesurees; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        tracer();
        GdiFlush();
        const std::chrono::duration<double, std::milli> duree =
            std::chrono::steady_clock::now() - debut;
        if (i >= imagesDeChauffe) ms.push_back(duree.count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

// Cleared to the window's background, then copied whole, as the window gets every frame.
Mesure mesurerNu(const TamponDIB& arriere, const TamponDIB& copie) {
    using PinceauGdi = Poignee<HBRUSH, DeleteObject>;
    const PinceauGdi fond(CreateSolidBrush(RGB(0x0B, 0x09, 0x11)));
    const RECT tout{0, 0, arriere.largeur(), arriere.hauteur()};
    return mesurer([&] {
        FillRect(arriere.contexte(), &tout, fond.get());
        BitBlt(copie.contexte(), 0, 0, arriere.largeur(), arriere.hauteur(), arriere.contexte(), 0,
               0, SRCCOPY);
    });
}
}  // namespace

int main() {
    installerPlateforme(plateformeDuBanc());
    if (!initGDIPlus()) {
        std::puts("[ chiffres ] peinture : GDI+ indisponible");
        return 1;
    }
    chargerDonnees();
    initLangue();
    construireReglages(catalogue());
    infosAffichees = lireInfos();
    infosPC = lireInfosPC();
    mesures.histCPU = {37};
    mesures.histRAM = {48};
    mesures.histGPU = {12};
    // The home page's games reading is a worker's: not part of a frame.
    jeuxAffiches.lectureAccueil = true;

    const ContexteEcran ecran(GetDC(nullptr));
    for (const float e : {1.0F, 1.5F}) {
        echelle = e;
        const int largeur = px(1320);
        const int hauteur = px(840);
        TamponsPeinture tampons;
        if (!tampons.preparer(ecran.get(), largeur, hauteur)) {
            std::printf("[ chiffres ] peinture %dx%d : tampons impossibles\n", largeur, hauteur);
            continue;
        }
        const auto copie = creerDIB(ecran.get(), largeur, hauteur);
        if (!copie) continue;
        const Mesure nu = mesurerNu(tampons.arriere(), *copie);
        std::printf(
            "[ chiffres ] peinture %dx%d (échelle %.1f), effacement et copie nus : %.2f ms min, "
            "%.2f ms médiane par image (%d images)\n",
            largeur, hauteur, static_cast<double>(e), nu.min, nu.mediane, imagesMesurees);
        for (const Scene& scene : scenes) {
            preparer(scene);
            const Mesure m = mesurer([&tampons] { tampons.composerComplet(); });
            std::printf(
                "[ chiffres ] peinture %dx%d (échelle %.1f), %s : %.2f ms min, %.2f ms médiane "
                "par image (%d images), %.1f × l'effacement et copie nus\n",
                largeur, hauteur, static_cast<double>(e), scene.nom, m.min, m.mediane,
                imagesMesurees, m.mediane / nu.mediane);
        }
    }
    installerPlateforme({});
    return 0;
}
