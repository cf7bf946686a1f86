// The performance test's figures over the simulated clock: latency statistics, the generator's
// step count, the gains and the date text.
#include "diagnostics/bench.h"

#include "test_pc.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(StatistiquesLatence, MoyenneEtCentile99) {
    std::vector<double> cent;
    for (int i = 100; i >= 1; --i) cent.push_back(i);  // unsorted on purpose
    std::vector<double> deuxCents;
    for (int i = 1; i <= 200; ++i) deuxCents.push_back(i);
    const struct {
        std::vector<double> echantillons;
        double moyenne;
        double pire;
    } cas[] = {
        {{}, 0, 0},
        {{1.5}, 1.5, 1.5},
        {{2, 1}, 1.5, 2},
        {cent, 50.5, 100},        // index 99 of 100
        {deuxCents, 100.5, 199},  // index 198 of 200
    };
    for (const auto& c : cas) {
        const latences l = statistiquesLatence(c.echantillons);
        EXPECT_DOUBLE_EQ(l.moyenne, c.moyenne) << c.echantillons.size();
        EXPECT_DOUBLE_EQ(l.pire, c.pire) << c.echantillons.size();
    }
}

class Bench : public TestPC {};

TEST_F(Bench, LatenceDesSommeilsScriptes) {
    pc().systeme().definirPasHorloge(0);
    const struct {
        std::vector<std::int64_t> sommeils;
        std::chrono::microseconds duree;
        double moyenne;
        double pire;
    } cas[] = {
        // 15.6 ms per sleep, the timer Windows gives by default: 3 s hold 192 of them.
        {{15'625}, 3s, 15.625, 15.625},
        // 99 quick sleeps and one slow: the slow one is the 99th percentile of 100.
        {[] {
             std::vector<std::int64_t> v(99, 1'000);
             v.push_back(9'000);
             v.push_back(4'000'000);  // past the end: not counted
             return v;
         }(),
         1s, (99 * 1.0 + 9.0) / 100, 9.0},
        // The sleep never returns within the window: no sample.
        {{4'000'000}, 3s, 0, 0},
    };
    for (const auto& c : cas) {
        pc().systeme().definirSommeils(c.sommeils);
        const latences l = mesurerLatence(c.duree);
        EXPECT_DOUBLE_EQ(l.moyenne, c.moyenne) << c.sommeils.front();
        EXPECT_DOUBLE_EQ(l.pire, c.pire) << c.sommeils.front();
    }
}

TEST_F(Bench, TravailParBlocsJusquAuPremierControleDepasse) {
    const struct {
        std::int64_t pas;
        std::chrono::microseconds duree;
        std::uint64_t etapes;
    } cas[] = {
        {1000, 0us, 20'000},     // one block is always done
        {1000, 999us, 20'000},   // the first check is past the end
        {1000, 1000us, 40'000},  // exactly at the end is not past it
        {500, 2000us, 100'000},  // checks at 500, 1000, 1500, 2000, then 2500
        {1000, 1500ms, 30'020'000},
    };
    for (const auto& c : cas) {
        pc().systeme().definirPasHorloge(c.pas);
        EXPECT_EQ(travail(c.duree), c.etapes) << c.pas << " " << c.duree.count();
    }
}

TEST_F(Bench, ScoresMonoEtMulti) {
    pc().systeme().definirPasHorloge(1000);
    const scoresCPU s = mesurerCPU();
    // 1501 blocks of 20,000 steps in 1.5 s of simulated clock.
    EXPECT_DOUBLE_EQ(s.mono, 30'020'000 / 1'500'000.0);
    EXPECT_GT(s.multi, 0);
}

TEST_F(Bench, LancerBenchDateALaMinuteLocale) {
    pc().systeme().definirPasHorloge(100'000);
    pc().systeme().definirHeureUnix(1'136'214'240);  // 2006-01-02 15:04 UTC
    pc().systeme().definirFuseau(3600);
    const ResultatBench r = lancerBench();
    EXPECT_EQ(r.Date, "02/01/2006 16:04");
    EXPECT_EQ(r.Numero, 0);
    EXPECT_GT(r.LatMoy, 0);
    EXPECT_GT(r.Mono, 0);
}

TEST(DateBench, ChiffresSurDeuxEtQuatre) {
    EXPECT_EQ(dateBench({2006, 1, 2, 15, 4}), "02/01/2006 15:04");
    EXPECT_EQ(dateBench({2027, 12, 31, 0, 0}), "31/12/2027 00:00");
}

TEST(GainBench, SensEtValeursNulles) {
    const struct {
        double reference;
        double dernier;
        bool plusBasMieux;
        double gain;
    } cas[] = {
        // More steps is better, less latency is better.
        {1000, 1200, false, 20},
        {1000, 800, false, -20},
        {2, 1.5, true, 25},
        {2, 2.5, true, -25},
        // Exactly half a percent, not a hair above.
        {1000, 1005, false, 0.5},
        {0, 5, false, 0},
        {5, 0, true, 0},
        {-1, 5, false, 0},
    };
    for (const auto& c : cas) {
        EXPECT_DOUBLE_EQ(gainBench(c.reference, c.dernier, c.plusBasMieux), c.gain)
            << c.reference << " " << c.dernier;
    }
}
