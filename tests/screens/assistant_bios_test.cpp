// The BIOS assistant: the checks read once on a worker, their badges, the restart into the
// firmware setup, and the fan card that follows the GPU fan mode.
#include "screens/assistant_bios.h"

#include "core/donnees.h"
#include "gpu/veille_ventilo.h"
#include "interface/pages.h"
#include "interface/ui_soutien.h"
#include "programme/bios.h"
#include "screens/overclock.h"

TEST(AssistantBIOS, CarteDesVentilateurs) {
    const struct {
        std::string mode;
        std::int32_t fixe;
        bool bien;
    } cas[] = {
        {"", 100, false},         {"silencieux", 100, false}, {"equilibre", 0, true},
        {"performance", 0, true}, {"fixe", 60, true},         {"fixe", 59, false},
        {"fixe", 55, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ventilationSuffisante(c.mode, c.fixe), c.bien) << c.mode << " " << c.fixe;
    }
}

class PageBIOS : public TestUI {
  protected:
    void SetUp() override {
        TestUI::SetUp();
        biosLu = {};
        ouvrirPageOC(1);
    }

    void TearDown() override {
        lu();
        biosLu = {};
        // The fan tab a test opened started the watch: it must not outlive the test.
        arreterVentilo();
        choisirVitesseVentilo(vitesseVentiloInitiale);
        TestUI::TearDown();
    }

    // The reading started by the first frame, done and drawn.
    void lu() {
        while (biosLu.lance && !biosLu.lus) {
            viderFileUI();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        viderFileUI();
        image();
    }

    json demandesShutdown() { return pc().etatOutils()["outils"]["shutdown"]["demandes"]; }
};

TEST_F(PageBIOS, VerificationPuisRedemarrageDansLeBIOS) {
    image();
    EXPECT_TRUE(surface.texteDessine("Vérification…"));
    EXPECT_FALSE(aZone("biosGo")) << "disabled until read";
    lu();
    EXPECT_FALSE(surface.texteDessine("Vérification…"));
    EXPECT_TRUE(surface.texteDessine("Ta RAM tourne à 6000 MT/s, sa vitesse prévue."));
    EXPECT_TRUE(
        surface.texteDessine("Activé : le processeur voit 16384 Mo de mémoire de la carte."));
    cliquerZone("biosGo");
    ASSERT_TRUE(ui.modaleCourante);
    EXPECT_EQ(ui.modaleCourante->titre, "Redémarrer dans le BIOS ?");
    image();
    cliquerZone("modale1");
    for (int i = 0; i < 2000 && demandesShutdown().is_null(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(demandesShutdown(), json::parse(R"([["/r", "/fw", "/t", "0"]])"));
}

TEST_F(PageBIOS, BIOSAncienSansRedemarrage) {
    pc().systeme().definirTypeFirmware(1);
    lu();
    lu();
    EXPECT_TRUE(surface.texteDessine("Ton PC démarre en mode BIOS ancien (CSM / Legacy)."));
    EXPECT_FALSE(aZone("biosGo"));
}

TEST_F(PageBIOS, LienVersLesVentilateurs) {
    memoriserVentilo("fixe", 55);
    choisirVitesseVentilo(55);
    image();
    EXPECT_TRUE(
        surface.texteDessine("Carte graphique : mode « Vitesse fixe » dans l'onglet "
                             "VENTILATEUR  →"));
    EXPECT_TRUE(surface.texteDessine("À modifier"));
    cliquerZone("biosVers ventilo");
    EXPECT_EQ(overclock.onglet, 2);
}
