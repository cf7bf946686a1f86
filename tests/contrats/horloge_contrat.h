#pragma once
// The clock, the 1 ms sleep and the local date every system backend must share, run against
// the simulated PC on Linux and against the real system under Wine.
#include "plateforme/systeme.h"

#include <gtest/gtest.h>

class ContratHorloge : public ::testing::Test {
  protected:
    virtual ServiceSysteme& systeme() = 0;
};

#define CONTRAT_HORLOGE(Fixture)                                                      \
    TEST_F(Fixture, HorlogeMonotoneEtSommeilQuiAvance) {                              \
        std::int64_t avant = systeme().horlogeMicro();                                \
        for (int i = 0; i < 100; ++i) {                                               \
            const std::int64_t t = systeme().horlogeMicro();                          \
            EXPECT_GE(t, avant);                                                      \
            avant = t;                                                                \
        }                                                                             \
        systeme().dormirUneMilliseconde();                                            \
        EXPECT_GT(systeme().horlogeMicro(), avant);                                   \
    }                                                                                 \
    TEST_F(Fixture, DateLocaleDesChampsQuiSeSuivent) {                                \
        /* 2027-01-02 03:04 UTC: a minute and a day later, whatever the time zone. */ \
        const std::int64_t t = 1'798'859'040;                                         \
        const DateLocale d = systeme().dateLocale(t);                                 \
        EXPECT_GE(d.annee, 2027 - 1);                                                 \
        EXPECT_GE(d.mois, 1);                                                         \
        EXPECT_LE(d.mois, 12);                                                        \
        EXPECT_GE(d.jour, 1);                                                         \
        EXPECT_LE(d.jour, 31);                                                        \
        EXPECT_LE(d.heure, 23);                                                       \
        EXPECT_EQ(systeme().dateLocale(t + 60).minute, (d.minute + 1) % 60);          \
        const DateLocale lendemain = systeme().dateLocale(t + 86'400);                \
        EXPECT_EQ(lendemain.heure, d.heure);                                          \
        EXPECT_EQ(lendemain.minute, d.minute);                                        \
        EXPECT_NE(lendemain.jour, d.jour);                                            \
    }
