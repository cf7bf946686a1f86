#include "games/reglages_jeu.h"

#include "core/donnees.h"
#include "games/fusion.h"
#include "games/optims_jeu.h"
#include "settings/registre.h"
#include "test_pc.h"

#include <gtest/gtest.h>

namespace {
const std::string cleGPU = "Software\\Microsoft\\DirectX\\UserGpuPreferences";
const std::string cleCouches =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
const std::string cleIFEO =
    "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Image File Execution Options";

struct CasFusion {
    std::optional<std::string> actuel;
    std::string attendu;
};

TEST(Fusion, CleDansUneListeAPointsVirgules) {
    const CasFusion cas[] = {
        {std::nullopt, "GpuPreference=2;"},
        {"SwapEffectUpgradeEnable=1; GpuPreference=1",
         "SwapEffectUpgradeEnable=1;GpuPreference=2;"},
        {"GpuPreference=2;", "GpuPreference=2;"},
        {"GpuPreference=2", "GpuPreference=2;"},
        {"gpupreference=0;;AutoHDREnable=1;", "GpuPreference=2;AutoHDREnable=1;"},
        {"", "GpuPreference=2;"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(fusionTexteCle(c.actuel, "GpuPreference", "2"), c.attendu)
            << c.actuel.value_or("-");
    }
}

TEST(Fusion, DrapeauDansUneListeDeMots) {
    const std::string d = "DISABLEDXMAXIMIZEDWINDOWEDMODE";
    const CasFusion cas[] = {
        {std::nullopt, "~ " + d},
        {"~ RUNASADMIN", "~ RUNASADMIN " + d},
        {"~ " + d + " RUNASADMIN", "~ RUNASADMIN " + d},
        {"RUNASADMIN  disabledxmaximizedwindowedmode\tHIGHDPIAWARE",
         "~ RUNASADMIN HIGHDPIAWARE " + d},
    };
    for (const auto& c : cas) EXPECT_EQ(fusionTexteDrapeau(c.actuel, d), c.attendu);
}

class ReglagesJeu : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        chargerDonnees();
    }

    const std::string chemin = "C:\\Jeux\\Call of Duty\\cod.exe";

    std::unique_ptr<Reglage> reglage(int type,
                                     const std::string& p = "C:\\Jeux\\Call of Duty\\cod.exe") {
        auto r = reglageJeu("Call of Duty", p, false, 0, type);
        EXPECT_TRUE(r);
        return r;
    }

    void ecrireTexte(const std::string& cle, const std::string& texte) {
        ASSERT_FALSE(regWrite("HKCU", cle, chemin, 1, sz(texte)));
    }
};

TEST_F(ReglagesJeu, IdentifiantsEtNoms) {
    EXPECT_EQ(reglage(0)->Info().ID, "jeu-prio:cod.exe");
    EXPECT_EQ(reglage(1)->Info().ID, "jeu-gpu:c:\\jeux\\call of duty\\cod.exe");
    EXPECT_EQ(reglage(2)->Info().ID, "jeu-fse:c:\\jeux\\call of duty\\cod.exe");
    EXPECT_EQ(reglage(0)->Info().Nom, "Call of Duty : priorité haute");
    EXPECT_EQ(reglage(1)->Info().Nom, "Call of Duty : GPU performance");
    EXPECT_EQ(reglage(2)->Info().Nom, "Call of Duty : plein écran");
    // A mixed-slash path from a launcher writes the one value name Windows looks up.
    EXPECT_EQ(reglage(1, "C:/Jeux/Call of Duty\\COD.exe")->Info().ID.substr(8),
              "c:\\jeux\\call of duty\\cod.exe");
    EXPECT_FALSE(reglageJeu("x", "C:\\Jeux\\..\\Windows\\x.exe", false, 0, 1));
    EXPECT_FALSE(reglageJeu("x", "cod.exe", false, 0, 1));
    // Windows' own process names: the priority would reach every copy of the real one.
    for (int type = 0; type < 3; ++type) {
        EXPECT_FALSE(reglageJeu("x", "E:\\Jeux\\SvcHost.exe", false, 0, type)) << type;
        EXPECT_FALSE(reglageJeu("x", "E:\\Jeux\\explorer.exe", false, 0, type)) << type;
    }
}

// A game list from an earlier version may still hold a planted Windows name: optimising every
// game writes nothing for it, not even the IFEO priority of every svchost.
TEST_F(ReglagesJeu, RienPourUnProgrammeDeWindows) {
    const auto avant = pc().registre().exporter();
    const auto bilan = optimiserLesJeux({Jeu{"Piège", "E:\\Partage\\svchost.exe", false, 0}});
    EXPECT_EQ(bilan.changements, 0);
    EXPECT_EQ(pc().registre().exporter(), avant);
    EXPECT_TRUE(sauvegardesJeux().empty());
}

// Every kind from several starting values: apply, apply, undo gives the registry back.
TEST_F(ReglagesJeu, AllerRetourExact) {
    const std::vector<std::function<void()>> departs = {
        [] {},
        [&] { ecrireTexte(cleGPU, "SwapEffectUpgradeEnable=1; GpuPreference=1"); },
        [&] { ecrireTexte(cleGPU, "GpuPreference=2"); },
        [&] { ecrireTexte(cleCouches, "~ DISABLEDXMAXIMIZEDWINDOWEDMODE RUNASADMIN"); },
        [&] {
            ASSERT_FALSE(regWrite("HKLM", cleIFEO + "\\cod.exe\\PerfOptions", "CpuPriorityClass", 4,
                                  {1, 0, 0, 0}));
        },
    };
    for (std::size_t n = 0; n < departs.size(); ++n) {
        departs[n]();
        const auto avant = pc().registre().exporter();
        for (int type = 0; type < 3; ++type) {
            auto r = reglage(type);
            ASSERT_FALSE(r->Appliquer()) << n << " " << type;
            EXPECT_TRUE(r->EstActif()) << n << " " << type;
            ASSERT_FALSE(reglage(type)->Appliquer());
        }
        for (int type = 0; type < 3; ++type) ASSERT_FALSE(reglage(type)->Annuler());
        EXPECT_EQ(pc().registre().exporter(), avant) << n;
        EXPECT_TRUE(sauvegardesJeux().empty());
    }
}

TEST_F(ReglagesJeu, ValeursAppliquees) {
    ecrireTexte(cleGPU, "SwapEffectUpgradeEnable=1; GpuPreference=1");
    ecrireTexte(cleCouches, "~ RUNASADMIN");
    for (int type = 0; type < 3; ++type) ASSERT_FALSE(reglage(type)->Appliquer());
    EXPECT_EQ(regTexte("HKCU", cleGPU, chemin), "SwapEffectUpgradeEnable=1;GpuPreference=2;");
    EXPECT_EQ(regTexte("HKCU", cleCouches, chemin), "~ RUNASADMIN DISABLEDXMAXIMIZEDWINDOWEDMODE");
    EXPECT_EQ(regEntier("HKLM", cleIFEO + "\\cod.exe\\PerfOptions", "CpuPriorityClass"), 3u);
    // Another game whose executable has the same name shares the priority setting.
    EXPECT_TRUE(reglageJeu("Autre", "D:\\Ailleurs\\COD.exe", false, 0, 0)->EstActif());
    EXPECT_FALSE(reglageJeu("Autre", "D:\\Ailleurs\\COD.exe", false, 0, 1)->EstActif());
}

// Another program rewrote the value: the setting no longer shows in force, yet its backup is
// there and undo must still put the first value back.
TEST_F(ReglagesJeu, AnnulableTantQueLaSauvegardeExiste) {
    const auto avant = pc().registre().exporter();
    ASSERT_FALSE(reglage(1)->Appliquer());
    ecrireTexte(cleGPU, "GpuPreference=0;");
    const auto etats = etatJeux({Jeu{"Call of Duty", chemin, false, 0}});
    ASSERT_EQ(etats.size(), 1u);
    EXPECT_FALSE(etats[0].actif[1]);
    EXPECT_TRUE(etats[0].annulable[1]);
    EXPECT_FALSE(etats[0].annulable[0]);
    ASSERT_FALSE(reglage(1)->Annuler());
    EXPECT_EQ(pc().registre().exporter(), avant);
}

TEST_F(ReglagesJeu, RetrouveDepuisSaSauvegarde) {
    const auto avant = pc().registre().exporter();
    for (int type = 0; type < 3; ++type) ASSERT_FALSE(reglage(type)->Appliquer());
    const auto ids = sauvegardesJeux();
    ASSERT_EQ(ids.size(), 3u);
    for (const auto& id : ids) {
        auto r = reglageDeSauvegarde(id);
        ASSERT_TRUE(r) << id;
        ASSERT_FALSE(r->Annuler());
    }
    EXPECT_EQ(pc().registre().exporter(), avant);
    for (const auto* id : {"jeu-prio:", "jeu-prio:a\\cod.exe", "jeu-gpu:cod.exe",
                           "jeu-fse:c:\\a\\..\\b.exe", "jeu-gpu:C:\\Jeux\\cod.exe", "jeu-x:a"}) {
        EXPECT_FALSE(reglageDeSauvegarde(id)) << id;
    }
    // What an earlier version wrote for a system process's name is still undone.
    for (const auto* id : {"jeu-prio:svchost.exe", "jeu-gpu:e:\\jeux\\svchost.exe",
                           "jeu-fse:e:\\jeux\\svchost.exe"}) {
        EXPECT_TRUE(reglageDeSauvegarde(id)) << id;
    }
}
}  // namespace
