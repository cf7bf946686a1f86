// The simulated PC's clock, sleep and local date: the backend contract, then what tests script.
#include "contrats/horloge_contrat.h"
#include "pc_installe.h"
#include "systeme_simule.h"

#include <gtest/gtest.h>

namespace {
class HorlogeSimulee : public ContratHorloge {
  protected:
    ServiceSysteme& systeme() override { return simule(); }
    SystemeSimule& simule() { return installe_.pc().systeme(); }

  private:
    PCInstalle installe_;
};
}  // namespace

CONTRAT_HORLOGE(HorlogeSimulee)

TEST_F(HorlogeSimulee, PasSommeilsEtFuseau) {
    simule().definirPasHorloge(0);
    simule().definirSommeils({1500, 2000});
    const std::int64_t debut = simule().horlogeMicro();
    for (int i = 0; i < 3; ++i) simule().dormirUneMilliseconde();
    EXPECT_EQ(simule().horlogeMicro() - debut, 1500 + 2000 + 2000);  // the last one stays
    EXPECT_EQ(simule().sommeils(), 3U);

    const struct {
        std::int64_t heure;
        std::int64_t fuseau;
        DateLocale date;
    } cas[] = {
        {0, 0, {1970, 1, 1, 0, 0}},
        {1'136'214'240, 0, {2006, 1, 2, 15, 4}},
        {1'136'214'240, -16 * 3600, {2006, 1, 1, 23, 4}},  // the day before, west
        {951'825'600, 0, {2000, 2, 29, 12, 0}},            // a leap day
        {-60, 0, {1969, 12, 31, 23, 59}},
    };
    for (const auto& c : cas) {
        simule().definirFuseau(c.fuseau);
        const DateLocale d = simule().dateLocale(c.heure);
        EXPECT_EQ(d.annee, c.date.annee) << c.heure;
        EXPECT_EQ(d.mois, c.date.mois) << c.heure;
        EXPECT_EQ(d.jour, c.date.jour) << c.heure;
        EXPECT_EQ(d.heure, c.date.heure) << c.heure;
        EXPECT_EQ(d.minute, c.date.minute) << c.heure;
    }
}
