#include "diagnostics/utilisation_gpu.h"
#include "diagnostics/echantillon_gpu.h"
#include "diagnostics/systeme.h"
#include "gpu/carte_simulee.h"
#include "gpu/nvapi.h"
#include "programme/tic.h"

#include <chrono>
#include <thread>

class ChargeGPU : public CarteNV {
  protected:
    void SetUp() override {
        CarteNV::SetUp();
        nv().modifierCarte([](json& carte) { carte["utilisation"] = 37; });
    }
    void TearDown() override {
        oublierMesureGPU();
        CarteNV::TearDown();
    }
    // The tick until the card's figure is what is expected; the worker answers in its time,
    // which on a loaded machine under Wine may be seconds.
    bool ticsJusqua(std::optional<double> attendu) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < fin) {
            chaqueSeconde();
            if (mesures.gpu == attendu) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

TEST_F(ChargeGPU, LectureDuMoteurGraphique) {
    memoireGPU memoire;
    const auto lecture = utilisationGPU(memoire);
    EXPECT_TRUE(lecture.disponible);
    EXPECT_EQ(lecture.pourcent, 37.0);
    EXPECT_EQ(nombreAppels(fnNV::listerGPU), 1u);
    utilisationGPU(memoire);
    EXPECT_EQ(nombreAppels(fnNV::listerGPU), 1u) << "the handle is kept";
}

TEST_F(ChargeGPU, SansCarteNvidiaCherchéeUneFois) {
    nv().modifierCarte([](json& carte) { carte["gpus"] = 0; });
    memoireGPU memoire;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(utilisationGPU(memoire).disponible);
    EXPECT_TRUE(memoire.sansNvidia);
    EXPECT_EQ(nombreAppels(fnNV::listerGPU), 1u);
    EXPECT_EQ(nombreAppels(fnNV::utilisationGPU), 0u);
}

// After a driver reset the old handle answers nothing: the card is looked up again, and
// while the driver is still away the figure is unknown, not the last one read.
TEST_F(ChargeGPU, PoigneePerimeeApresReinitialisation) {
    memoireGPU memoire;
    ASSERT_TRUE(utilisationGPU(memoire).disponible);
    nv().modifierCarte([](json& carte) {
        reinitialiserPiloteNV(carte);
        carte["utilisation"] = 80;
    });
    auto lecture = utilisationGPU(memoire);
    EXPECT_TRUE(lecture.disponible);
    EXPECT_EQ(lecture.pourcent, 80.0);

    nv().modifierCarte(reinitialiserPiloteNV);
    nv().refuser(fnNV::listerGPU);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(utilisationGPU(memoire).disponible);
        EXPECT_FALSE(memoire.sansNvidia) << "a card seen before is only restarting";
    }
    nv().accepter(fnNV::listerGPU);
    EXPECT_EQ(utilisationGPU(memoire).pourcent, 80.0);
}

TEST_F(ChargeGPU, LeTicRecopieCeQueLeTravailleurPublie) {
    mesures = Mesures{};
    ASSERT_TRUE(ticsJusqua(37.0));
    const auto echantillons = mesures.histGPU.size();
    EXPECT_EQ(mesures.histGPU.back(), 37.0f);

    nv().modifierCarte(reinitialiserPiloteNV);
    nv().refuser(fnNV::listerGPU);
    ASSERT_TRUE(ticsJusqua(std::nullopt)) << "the last figure stays on screen";
    const auto pendantReinitialisation = mesures.histGPU.size();
    chaqueSeconde();
    EXPECT_EQ(mesures.histGPU.size(), pendantReinitialisation);
    EXPECT_GE(pendantReinitialisation, echantillons);

    nv().accepter(fnNV::listerGPU);
    EXPECT_TRUE(ticsJusqua(37.0));
}

// Left without requests (the window minimised) the worker ends, keeping what it learnt: the
// next request starts another, which reads the card without looking it up again.
TEST_F(ChargeGPU, LeTravailleurSArreteAuReposEtRepart) {
    using namespace std::chrono_literals;
    EchantillonneurGPU echantillonneur(20ms);
    const auto jusqua = [&](auto condition) {
        for (int i = 0; i < 5000; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    };
    std::optional<double> lu;
    ASSERT_TRUE(jusqua([&] { return (lu = echantillonneur.releve()).has_value(); }));
    EXPECT_EQ(*lu, 37.0);
    ASSERT_TRUE(jusqua([&] { return !echantillonneur.actif(); }));

    nv().modifierCarte([](json& carte) { carte["utilisation"] = 64; });
    EXPECT_EQ(echantillonneur.releve(), 37.0) << "the last reading, while the next is asked";
    EXPECT_TRUE(echantillonneur.actif());
    ASSERT_TRUE(jusqua([&] { return (lu = echantillonneur.releve()) == 64.0; }));
    EXPECT_EQ(nombreAppels(fnNV::listerGPU), 1u);
}
