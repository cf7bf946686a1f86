// Ping through Windows' ICMP functions, on loopback only: 127.0.0.1 answers; the loopback
// broadcast address is refused by the host and never answers.
#include "plateforme/windows/plateforme_windows.h"
#include "tools/ping.h"

#include <gtest/gtest.h>

namespace {
constexpr AdresseIPv4 boucle{127, 0, 0, 1};
constexpr AdresseIPv4 muette{127, 255, 255, 255};

TEST(ReseauWindows, ResolutionSansTraficExterieur) {
    auto reseau = reseauWindows();
    EXPECT_EQ(reseau->resoudreIPv4("127.0.0.1"), boucle);
    EXPECT_EQ(reseau->resoudreIPv4("::ffff:127.0.0.1"), boucle) << "IPv4 écrite en IPv6";
    EXPECT_EQ(reseau->resoudreIPv4("localhost"), boucle);
    EXPECT_EQ(reseau->resoudreIPv4("::1"), std::nullopt) << "IPv6 seulement";
}

TEST(ReseauWindows, EchosSurLaBoucleLocale) {
    auto reseau = reseauWindows();
    auto session = reseau->ouvrirPing();
    ASSERT_TRUE(session);
    const auto temps = session->echo(boucle, "vellumtide-ping", 2000);
    ASSERT_TRUE(temps.has_value());
    EXPECT_LT(*temps, 2000U);
    EXPECT_EQ(session->echo(muette, "vellumtide-ping", 500), std::nullopt);
}

TEST(ReseauWindows, SerieDePings) {
    installerPlateforme(plateformeWindows());
    const auto repond = pingSerie("Boucle", "127.0.0.1", 3);
    EXPECT_TRUE(repond.OK) << repond.Erreur;
    EXPECT_EQ(repond.Perte, 0);
    EXPECT_LE(repond.Min, repond.Moy);
    EXPECT_LE(repond.Moy, repond.Max);
    const auto muet = pingSerie("Muette", "127.255.255.255", 2);
    EXPECT_FALSE(muet.OK);
    EXPECT_EQ(muet.Erreur, "aucune réponse");
    EXPECT_EQ(muet.Perte, 100);
    installerPlateforme({});
}
}  // namespace
