#include "ecrans_simules.h"
#include "contrats/ecrans_contrat.h"

namespace {
class EcransSimulesContrat : public ContratEcrans {
  protected:
    void SetUp() override { simules_.definir(EcransSimules::bureauJoueur()); }
    ServiceEcrans& ecrans() override { return simules_; }

    EcransSimules simules_;
};
CONTRAT_ECRANS(EcransSimulesContrat)

TEST_F(EcransSimulesContrat, UneSessionSEfaceAuRedemarrageLeRegistreReste) {
    const std::string sortie = R"(\\.\DISPLAY1)";
    ASSERT_EQ(simules_.changerFrequence(sortie, 144, PorteeMode::session), codeMode::reussi);
    EXPECT_EQ(simules_.modeActuel(sortie)->frequence, 144u);
    simules_.redemarrer();
    EXPECT_EQ(simules_.modeActuel(sortie)->frequence, 60u);
    ASSERT_EQ(simules_.changerFrequence(sortie, 120, PorteeMode::registre), codeMode::reussi);
    simules_.redemarrer();
    EXPECT_EQ(simules_.modeActuel(sortie)->frequence, 120u);
    EXPECT_EQ(simules_.changerFrequence(R"(\\.\DISPLAY2)", 75, PorteeMode::essai),
              codeMode::modeRefuse)
        << "75 Hz only at another resolution";
}
}  // namespace
