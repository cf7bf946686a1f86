// The home page while it is shown: a full frame, and a frame that only moves the gauges
// (their card drawn again over the last full frame), through GDI+ at the window's size for
// scale 1.0 and 1.5. The gauges get a new figure before each frame, as the tick gives them.
// Prints figures; asserts nothing.
#include "diagnostics/infos_pc.h"
#include "diagnostics/systeme.h"
#include "interface/evenements.h"
#include "interface/ui.h"
#include "mesure_image.h"
#include "programme/jeux.h"
#include "settings/reglages.h"

#include <chrono>
#include <cstdio>

namespace {
constexpr int imagesAccueil = 30;

// Figures that move at every call, as the tick reads them, and drawn at once: every frame
// draws the processor's and the graphics card's gauges again.
void nouvelleCharge() {
    mesures.histCPU = ajouterHist(mesures.histCPU, mesures.histCPU.back() > 50 ? 20.0F : 80.0F);
    mesures.histGPU = ajouterHist(mesures.histGPU, 100 - mesures.histCPU.back());
    seconde();
    std::erase_if(ui.valeursAnim, [](const auto& v) { return v.first.starts_with("jauge:"); });
}
}  // namespace

int main() {
    if (!demarrerBancPage("accueil")) return 1;
    construireReglages(catalogue());
    infosAffichees = lireInfos();
    infosChargees = true;
    infosPC = lireInfosPC();
    jeuxAffiches.lectureAccueil = true;
    mesures.memoireTotale = 32ULL << 30;
    mesures.memoireDisponible = 19ULL << 30;
    mesures.histCPU = {20};
    mesures.histRAM = {41};
    mesures.histGPU = {80};

    const ContexteEcran ecran(GetDC(nullptr));
    for (const float e : {1.0F, 1.5F}) {
        echelle = e;
        reinitialiserUI();
        TamponsPeinture tampons;
        if (!tampons.preparer(ecran.get(), px(1320), px(840))) return 1;
        // Settled: animations run by the clock, whatever the frames cost.
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            tampons.composerSuivante();
        } while (ui.animEnCours && std::chrono::steady_clock::now() < fin);
        const double entiere = medianeImageMs(tampons, imagesAccueil);
        const double jauges = medianeMs(
            [&tampons] {
                nouvelleCharge();
                tampons.composerSuivante();
            },
            imagesAccueil);
        const bool seules = regionSeuleAPeindre().has_value();
        std::printf(
            "[ chiffres ] accueil %dx%d (échelle %.1f) : image entière %.2f ms, jauges qui bougent "
            "%.2f ms (%s), médianes de %d images, %.1f × moins\n",
            px(1320), px(840), static_cast<double>(e), entiere, jauges,
            seules ? "deux jauges seules" : "IMAGES ENTIÈRES", imagesAccueil, entiere / jauges);
    }
    installerPlateforme({});
    return 0;
}
