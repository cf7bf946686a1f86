// The pace of frames while something moves: a compositor that waits sets it; one whose wait
// returns at once, or fails, is replaced by the display's period.
#include "interface/cadence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr double periode60 = 1.0 / 60;

struct AttenteCompositeur {
    double duree;  // from the end of the previous frame's wait to the end of this one
    bool reussie;
    double resteAttendu;  // what is left to wait when that wait ends
};

struct CasCadence {
    const char* nom;
    std::vector<AttenteCompositeur> attentes;
};

// Each wait ends `duree` after the previous frame's allowed end, or after the previous wait
// when it was allowed to end at once; the frame then waits what `reste` says.
const CasCadence casCadence[] = {
    {"le compositeur attend une image entière",
     {{0, true, 0}, {periode60, true, 0}, {periode60, true, 0}}},
    {"un compositeur en avance d'un rien reste la cadence",
     {{0, true, 0}, {0.9 * periode60, true, 0}, {0.9 * periode60, true, 0}}},
    {"une attente qui revient tout de suite attend le reste de l'image",
     {{0, true, 0}, {0.002, true, periode60 - 0.002}, {0.001, true, periode60 - 0.001}}},
    {"une attente impossible attend aussi le reste de l'image",
     {{0, false, 0}, {0.004, false, periode60 - 0.004}, {0.9 * periode60, false, 0.1 * periode60}}},
    {"une image plus longue qu'un rafraîchissement n'attend rien",
     {{0, true, 0}, {0.030, true, 0}, {0.025, false, 0}}},
    {"après une pause, la première image n'attend pas",
     {{0, true, 0}, {0.002, true, periode60 - 0.002}, {5.0, true, 0}}},
};
}  // namespace

TEST(Cadence, JamaisPlusViteQueLAffichage) {
    for (const CasCadence& c : casCadence) {
        SCOPED_TRACE(c.nom);
        cadenceImages cadence(periode60);
        double t = 10;
        for (const AttenteCompositeur& a : c.attentes) {
            t += a.duree;
            cadence.apresAttente(t, a.reussie);
            EXPECT_NEAR(cadence.reste(t), a.resteAttendu, 1e-9);
            t += cadence.reste(t);
            EXPECT_EQ(cadence.reste(t), 0) << "l'image suivante vient à son heure";
        }
    }
}

// A loop whose wait never waits draws one frame per period, whatever a frame costs below it.
TEST(Cadence, SoixanteImagesParSecondeSansCompositeur) {
    cadenceImages cadence(periode60);
    double t = 0;
    int images = 0;
    while (t < 1.0) {
        if (cadence.reste(t) > 0) {
            t += cadence.reste(t);
            continue;
        }
        ++images;
        t += 0.003;  // the frame's own cost
        cadence.apresAttente(t, true);
    }
    EXPECT_NEAR(images, 60, 1);
}

TEST(Cadence, PeriodeDeLaFrequence) {
    EXPECT_DOUBLE_EQ(cadenceImages::periodeDe(144), 1.0 / 144);
    for (const int defaut : {0, 1}) EXPECT_DOUBLE_EQ(cadenceImages::periodeDe(defaut), periode60);
    EXPECT_DOUBLE_EQ(cadenceImages::periodeDe(144, true), 1.0 / 30);
    EXPECT_DOUBLE_EQ(cadenceImages::periodeDe(24, true), 1.0 / 24) << "never faster than shown";
}
