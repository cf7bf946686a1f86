#include "tools/restauration.h"

#include "settings/registre.h"
#include "test_pc.h"

namespace {
const std::string cleRestauration = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\SystemRestore)";
const std::string nomRestauration = "SystemRestorePointCreationFrequency";

class Restauration : public TestPCDemo {
  protected:
    json& restauration(json& e) { return e["outils"]["powershell"]["restauration"]; }
    std::size_t nombrePoints() {
        auto e = pc().etatOutils();
        return restauration(e)["points"].size();
    }
};
}  // namespace

TEST(LirePoints, LignesGardeesEtRejetees) {
    const auto points = lirePoints(
        "13|15/12/2026 10:01|Vellumtide\r\n"
        "12|02/06/2024 18:30|Jeu | mise à jour | 2\r\n"
        "x1|02/06/2024 18:30|pas un numéro\r\n"
        "11|incomplet\r\n"
        "\r\n"
        "  10|01/01/2024 00:00|Windows Update  ");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].Numero, 13);
    EXPECT_EQ(points[0].Date, "15/12/2026 10:01");
    EXPECT_EQ(points[0].Description, "Vellumtide");
    EXPECT_EQ(points[1].Description, "Jeu | mise à jour | 2");
    EXPECT_EQ(points[2].Numero, 10);
    EXPECT_EQ(points[2].Description, "Windows Update");
    EXPECT_TRUE(lirePoints("").empty());
}

// The creation frequency ends as it began, whatever it was and whether creation worked.
TEST_F(Restauration, CreationEtLimiteQuotidienne) {
    const struct {
        const char* cas;
        std::optional<RegValue> avant;
        bool protection;
    } cas[] = {
        {"valeur absente", std::nullopt, true},
        {"valeur de 1440 minutes", RegValue{true, 4, {0xA0, 0x05, 0, 0}}, true},
        {"valeur d'un autre type", RegValue{true, 1, sz("60")}, true},
        {"protection désactivée", std::nullopt, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ASSERT_FALSE(regDelete("HKLM", cleRestauration, nomRestauration));
        if (c.avant) {
            ASSERT_FALSE(
                regWrite("HKLM", cleRestauration, nomRestauration, c.avant->Type, c.avant->Data));
        }
        pc().modifierEtatOutils([&](json& e) { restauration(e)["protection"] = c.protection; });
        const auto avant = nombrePoints();

        const auto premier = creerPointRestauration();
        const auto second = creerPointRestauration();

        const auto apres = regRead("HKLM", cleRestauration, nomRestauration);
        ASSERT_TRUE(apres);
        EXPECT_EQ(apres->Exists, c.avant.has_value());
        if (c.avant) {
            EXPECT_EQ(apres->Type, c.avant->Type);
            EXPECT_EQ(apres->Data, c.avant->Data);
        }
        if (c.protection) {
            EXPECT_FALSE(premier);
            EXPECT_FALSE(second);
            EXPECT_EQ(nombrePoints(), avant + 2) << "deux points le même jour";
        } else {
            ASSERT_TRUE(premier);
            EXPECT_TRUE(premier->texte.starts_with(
                "impossible de créer le point de restauration. La protection système est "
                "peut-être désactivée sur C: (Panneau de configuration > Système > Protection "
                "du système). Checkpoint-Computer : "));
            EXPECT_EQ(nombrePoints(), avant);
        }
    }
    const auto points = listerPoints();
    ASSERT_GE(points.size(), 2u);
    EXPECT_GT(points[0].Numero, points[1].Numero) << "le plus récent d'abord";
    EXPECT_EQ(points[0].Description, "Vellumtide");
}

TEST_F(Restauration, ListeDuPCDeDemo) {
    const auto points = listerPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].Numero, 12);
    EXPECT_EQ(points[0].Description, "Vellumtide");
    EXPECT_EQ(points[1].Description, "Windows Update");
    EXPECT_EQ(points[0].Date.size(), 16u);
}

TEST_F(Restauration, Retour) {
    EXPECT_FALSE(restaurerPoint(11));
    auto e = pc().etatOutils();
    EXPECT_EQ(restauration(e)["restaure"], 11);
    const auto refus = restaurerPoint(99);
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->texte,
              "Windows a refusé la restauration. Restore-Computer : Le point de restauration "
              "spécifié est introuvable.");
}
