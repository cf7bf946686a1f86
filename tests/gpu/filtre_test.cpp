// The colour filter: the ramps and vibrance the displays had before the first filter come
// back exactly; the start-up reset leaves the displays alone when no filter was recorded.
#include "gpu/filtre.h"
#include "attente.h"

#include "gpu/carte_simulee.h"
#include "gpu/nvapi.h"
#include "programme/filtre.h"

#include <chrono>
#include <thread>

namespace {
RampeGamma rampePerso(std::uint16_t decalage) {
    auto r = EcranSimule::rampeIdentite();
    for (auto& v : r) v = static_cast<std::uint16_t>(v / 2 + decalage);
    return r;
}

const filtreCouleur nuit{"nuit", "Nuit", 0.8, 1.2, 1.1, 0.05};
}  // namespace

class Filtre : public CarteNV {
  protected:
    EcransSimules& ecrans() { return pc().ecrans(); }
    std::uint32_t vibrance() { return nv().carte()["ecrans"][0]["niveau"].get<std::uint32_t>(); }
    void vibranceA(std::uint32_t niveau) {
        nv().modifierCarte([&](json& carte) { carte["ecrans"][0]["niveau"] = niveau; });
    }
    // The reset's worker clears the field last.
    void initFiltreAttendu() {
        initFiltre();
        attendreQue([&] { return filtreActuel().empty(); });
        ASSERT_EQ(filtreActuel(), "");
    }
};

TEST_F(Filtre, SansFiltreEnregistreRienNestTouche) {
    ecrans().definir({{R"(\\.\DISPLAY1)", 1, true, true, rampePerso(7)}});
    initFiltre();
    EXPECT_TRUE(ecrans().ecritures().empty());
    EXPECT_EQ(nombreAppels(fnNV::regleVibrance), 0u);
    EXPECT_EQ(nombreAppels(fnNV::ecranNV), 0u);
}

TEST_F(Filtre, RampeNeutreEtEcransSansContexte) {
    EXPECT_EQ(rampeDuFiltre(filtreNeutre), EcranSimule::rampeIdentite());
    ecrans().definir({{R"(\\.\DISPLAY1)", 1, false, true, rampePerso(3)},
                      {R"(\\.\DISPLAY2)", 0, true, true, rampePerso(3)},
                      {R"(\\.\DISPLAY3)", 1, true, false, rampePerso(3)},
                      {R"(\\.\DISPLAY4)", 1, true, true, rampePerso(3)}});
    EXPECT_EQ(ecransWindows(),
              (std::vector<std::string>{R"(\\.\DISPLAY1)", R"(\\.\DISPLAY3)", R"(\\.\DISPLAY4)"}));
    EXPECT_TRUE(appliquerRampe(filtreNeutre));
    EXPECT_EQ(ecrans().ecritures(), std::vector<std::string>{R"(\\.\DISPLAY4)"});
    EXPECT_EQ(ecrans().ecrans()[3].rampe, EcranSimule::rampeIdentite());
}

TEST_F(Filtre, SansNvidiaLaRampeNeutreEstQuandMemeEcrite) {
    pc().modifierEtatOutils([](json& etat) { etat.erase("nvidia"); });
    ecrans().definir({{R"(\\.\DISPLAY1)", 1, true, true, rampePerso(9)}});
    memoriserFiltre("nuit");
    initFiltreAttendu();
    EXPECT_EQ(ecrans().ecrans()[0].rampe, EcranSimule::rampeIdentite());
    EXPECT_FALSE(donnees.FiltreCouleur.size());
}

// What the user had (a calibrated ramp, their own vibrance) comes back, not the neutral
// filter; a second filter does not replace what was kept.
TEST_F(Filtre, EtatDOrigineRemisExactement) {
    const auto r1 = rampePerso(11), r2 = rampePerso(300);
    ecrans().definir(
        {{R"(\\.\DISPLAY1)", 1, true, true, r1}, {R"(\\.\DISPLAY2)", 1, true, true, r2}});
    vibranceA(20);
    ASSERT_TRUE(appliquerFiltre(nuit));
    memoriserFiltre("nuit");
    EXPECT_EQ(vibrance(), 50u);
    EXPECT_EQ(ecrans().ecrans()[0].rampe, rampeDuFiltre(nuit));
    ASSERT_TRUE(appliquerFiltre({"vif", "Vif", 1, 1, 1, 0}));
    EXPECT_EQ(vibrance(), 63u);

    chargerDonnees();
    initFiltreAttendu();
    EXPECT_EQ(ecrans().ecrans()[0].rampe, r1);
    EXPECT_EQ(ecrans().ecrans()[1].rampe, r2);
    EXPECT_EQ(vibrance(), 20u);
    EXPECT_FALSE(aSauvegarde(idSauvegardeFiltre));
}

// A level kept in the data file is outside input: the display gets the nearest it takes.
TEST_F(Filtre, NiveauGardeHorsDeLaPlageBorne) {
    ecrans().definir({{R"(\\.\DISPLAY1)", 1, true, true, rampePerso(5)}});
    ASSERT_TRUE(appliquerFiltre(nuit));
    auto sauvegarde = lireSauvegardeJson(idSauvegardeFiltre);
    ASSERT_TRUE(sauvegarde);
    (*sauvegarde)["vibrances"][0] = 99999;
    ASSERT_FALSE(remplacerSauvegardeJson(idSauvegardeFiltre, *sauvegarde));
    retirerFiltre();
    EXPECT_EQ(vibrance(), 63u);
}
