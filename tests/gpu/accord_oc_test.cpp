#include "gpu/accord_oc.h"

#include "core/donnees.h"
#include "lire_fichier.h"
#include "test_pc.h"

TEST(AccordOC, MotTape) {
    const struct {
        const char* texte;
        bool accepte;
    } cas[] = {
        {"overclock", true},   {"  OverClock \t", true}, {"\r\nOVERCLOCK\n", true},
        {"over clock", false}, {"overclocks", false},    {"", false},
    };
    for (const auto& c : cas) EXPECT_EQ(motAccordOK(c.texte), c.accepte) << c.texte;
}

class Accord : public TestPC {};

TEST_F(Accord, EnregistreAvecLHeure) {
    pc().systeme().definirVariable("LOCALAPPDATA", dossier());
    pc().systeme().definirHeureUnix(1'700'000'000);
    chargerDonnees();
    EXPECT_FALSE(accordOCDonne());
    enregistrerAccordOC();
    EXPECT_TRUE(accordOCDonne());
    const auto fichier = lireFichier(dossier() + "/Vellumtide.json");
    ASSERT_TRUE(fichier);
    EXPECT_EQ(decoderDonnees(*fichier).donnees.AccordOCAdmin, 1'700'000'000);
}
