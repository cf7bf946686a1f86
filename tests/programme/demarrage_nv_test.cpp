// Start-up with an NVIDIA card: its settings follow the catalogue and are read by the first
// load, and a frame-rate limiter left by an earlier build is put back in the background.
#include "gpu/carte_simulee.h"
#include "gpu/limiteur.h"
#include "gpu/reglage_nv.h"
#include "interface/tache.h"
#include "programme/principal.h"
#include "settings/reglages.h"

#include <chrono>
#include <thread>

namespace {
// The clean-up is never awaited by the program: the test waits for its effect, not its speed.
bool attendre(const std::function<bool()>& condition) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
}  // namespace

TEST_F(CarteNV, DemarrageAvecLaCarte) {
    definirReglage(reglageLimiteFPS, 0);
    ASSERT_FALSE(sauvegarder("fps-limite", sauvegardeLimite{true, 60}));
    EXPECT_EQ(principal(), 0);

    const auto& liste = reglages();
    ASSERT_GE(liste.size(), 4u);
    std::vector<std::string> fin;
    for (auto i = liste.size() - 4; i < liste.size(); ++i) fin.push_back(liste[i]->Info().ID);
    EXPECT_EQ(fin, (std::vector<std::string>{"nv-perf-max", "nv-shader-cache", "nv-textures",
                                             "nv-multithread"}));

    ASSERT_TRUE(attendre([] { return !aSauvegarde("fps-limite"); }));
    EXPECT_EQ(profil()[identifiantNV(reglageLimiteFPS)], 60);

    // The first load wakes the window once it has read every setting, the card's too.
    ASSERT_TRUE(attendre([&] { return pc().fenetre().reveils() > 0; }));
    viderFileUI();
    ASSERT_EQ(infosAffichees.size(), liste.size());
    EXPECT_EQ(infosAffichees.back().ID, "nv-multithread");
    EXPECT_EQ(nv().sessionsOuvertes(), 0u);
}
