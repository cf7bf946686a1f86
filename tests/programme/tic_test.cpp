/*
 * Checks the figures refreshed every second: processor use, system disk and the memory history.
 * Processor use is a difference between two readings of cumulated times, so the fixture takes a
 * first reading at zero and the order of the cases matters.
 */
#include "programme/tic.h"

#include "diagnostics/systeme.h"
#include "test_pc.h"

class Tic : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        mesures = Mesures{};
        pc().systeme().definirTempsSysteme(TempsSysteme{0, 0, 0});
        // Sets the starting point; otherwise the first case would be measured from the times of an
        // earlier test.
        utilisationCPU();
    }
    // A tick's graphics reading runs on a worker that reads the PC.
    void TearDown() override {
        oublierMesureGPU();
        TestPC::TearDown();
    }
};

TEST_F(Tic, UtilisationProcesseur) {
    const struct {
        // Idle, kernel and user, where kernel includes idle. First case: 800 + 200 = 1000 elapsed,
        // 600 of them idle, so 400 / 1000 = 40 %.
        TempsSysteme temps;  // cumulated
        double attendu;
    } cas[] = {
        {{600, 800, 200}, 40.0},     // 1000 elapsed, 600 idle
        {{600, 800, 200}, 0.0},      // nothing elapsed
        {{1600, 1800, 200}, 0.0},    // all idle
        {{1600, 1900, 400}, 100.0},  // all busy
        {{2600, 1900, 400}, 0.0},    // idle grew more than the total: unreadable
    };
    for (const auto& c : cas) {
        pc().systeme().definirTempsSysteme(c.temps);
        EXPECT_DOUBLE_EQ(utilisationCPU(), c.attendu);
    }
}

TEST_F(Tic, LectureDuDisqueSysteme) {
    pc().systeme().definirEspaceDisque("D:\\", EspaceDisque{5, 10});
    pc().systeme().definirEspaceDisque("C:\\", EspaceDisque{7, 20});
    pc().systeme().definirVariable("SystemDrive", "D:");
    EXPECT_EQ(disque().libre, 5u);
    // An empty variable falls back on C:.
    pc().systeme().definirVariable("SystemDrive", "");
    EXPECT_EQ(disque().total, 20u);
}

TEST_F(Tic, HistoriqueDeSoixanteMesures) {
    pc().systeme().definirMemoire(EtatMemoire{150, 100, 50});
    for (int i = 1; i <= 61; ++i) chaqueSeconde();
    ASSERT_EQ(mesures.histRAM.size(), 60u);
    EXPECT_EQ(mesures.histRAM.front(), 100.0f) << "clamped to 100";
    EXPECT_EQ(mesures.memoireDisponible, 50u);
    std::vector<float> h;
    // Values 1 to 61 go into 60 places, so 1 drops out and 2 comes first.
    for (int i = 1; i <= 61; ++i) h = ajouterHist(std::move(h), static_cast<float>(i));
    EXPECT_EQ(h.front(), 2.0f);
    EXPECT_EQ(h.back(), 61.0f);
    EXPECT_EQ(ajouterHist({}, -5).front(), 0.0f);
}
