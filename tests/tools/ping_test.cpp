// Ping series over the simulated network: the figures, the checked server text, the errors.
#include "tools/ping.h"

#include "test_pc.h"

namespace {
constexpr AdresseIPv4 loin{10, 0, 0, 7};

struct casResume {
    std::vector<double> temps;
    int envoyes;
    double moy, min, max, gigue;
    int perte;
};

class Ping : public TestPC {};
}  // namespace

TEST(ResumerPing, Chiffres) {
    const casResume cas[] = {
        {{20, 30, 25}, 3, 25, 20, 30, 7.5, 0},
        {{10, 10, 10, 10, 10, 10, 10}, 10, 10, 10, 10, 0, 30},
        {{42}, 10, 42, 42, 42, 0, 90},
        {{5, 1, 9, 1}, 4, 4, 1, 9, 20.0 / 3, 0},
    };
    for (const auto& c : cas) {
        const auto r = resumerPing("n", "h", c.temps, c.envoyes);
        EXPECT_TRUE(r.OK);
        EXPECT_EQ(r.Erreur, "");
        EXPECT_DOUBLE_EQ(r.Moy, c.moy);
        EXPECT_DOUBLE_EQ(r.Min, c.min);
        EXPECT_DOUBLE_EQ(r.Max, c.max);
        EXPECT_DOUBLE_EQ(r.Gigue, c.gigue);
        EXPECT_EQ(r.Perte, c.perte);
    }
    const auto rien = resumerPing("n", "h", {}, 10);
    EXPECT_FALSE(rien.OK);
    EXPECT_EQ(rien.Erreur, "aucune réponse");
    EXPECT_EQ(rien.Perte, 100);
}

TEST(HoteValide, UnNomOuUneAdresseSeulement) {
    const std::vector<std::string> bons = {"1.1.1.1", "eu.serveur-jeu.net", "localhost",
                                           "::1",     "::ffff:127.0.0.1",   std::string(253, 'a')};
    for (const auto& bon : bons) {
        EXPECT_TRUE(hoteValide(bon)) << bon;
    }
    const std::vector<std::string> mauvais = {
        "",     "a b", "a/b", "a\\b", "\"a\"", "'a'",  "-n",  "-w1", "a\tb",
        "a\nb", "a;b", "a&b", "a|b",  "%x%",   "é.fr", "a@b", "a?b", std::string(254, 'a')};
    for (const auto& m : mauvais) {
        EXPECT_FALSE(hoteValide(m)) << m;
    }
}

TEST_F(Ping, SerieDeDixAvecPertes) {
    pc().reseau().definirNom("jeu.exemple", loin);
    pc().reseau().definirReponses(
        loin, {20, std::nullopt, 30, 25, std::nullopt, 25, 25, std::nullopt, 25, 25});
    const auto r = pingSerie("Ton serveur", "jeu.exemple", 10);
    EXPECT_TRUE(r.OK);
    EXPECT_EQ(r.Perte, 30);
    EXPECT_DOUBLE_EQ(r.Min, 20);
    EXPECT_DOUBLE_EQ(r.Max, 30);
    const auto envois = pc().reseau().envois();
    ASSERT_EQ(envois.size(), 10U);
    for (const auto& e : envois) {
        EXPECT_EQ(e.adresse, loin);
        EXPECT_EQ(e.donnees, "vellumtide-ping");
        EXPECT_EQ(e.delaiMs, 2000U);
    }
    EXPECT_EQ(pc().systeme().tempsPatiente(), std::chrono::milliseconds(1500))
        << "150 ms après chaque requête, répondue ou non";
    EXPECT_EQ(pc().reseau().sessionsOuvertes(), 0);
}

TEST_F(Ping, ErreursSansRienEnvoyer) {
    pc().reseau().definirNom("seulement-ipv6.exemple", std::nullopt);
    EXPECT_EQ(pingSerie("n", "seulement-ipv6.exemple", 10).Erreur, "adresse introuvable");
    EXPECT_EQ(pingSerie("n", "inconnu.exemple", 10).Erreur, "adresse introuvable");
    pc().reseau().refuserOuverture(true);
    const auto r = pingSerie("n", "10.0.0.7", 10);
    EXPECT_FALSE(r.OK);
    EXPECT_EQ(r.Erreur, "ping impossible");
    EXPECT_TRUE(pc().reseau().envois().empty());
    pc().reseau().refuserOuverture(false);
    EXPECT_EQ(pingSerie("n", "10.0.0.7", 10).Erreur, "aucune réponse");
    EXPECT_EQ(pc().reseau().sessionsOuvertes(), 0);
}

TEST_F(Ping, CiblesDansLOrdreEtAdressesDeReference) {
    EXPECT_EQ(adressesReference(), (std::vector<std::string>{"1.1.1.1", "8.8.8.8", "9.9.9.9"}));
    pc().systeme().definirVariable("VELLUMTIDE_PING_REFERENCES", "127.0.0.1,127.0.0.2,-x");
    EXPECT_EQ(adressesReference()[0], "1.1.1.1") << "une liste avec une option est ignorée";
    pc().systeme().definirVariable("VELLUMTIDE_PING_REFERENCES", "127.0.0.1,127.0.0.2,127.0.0.3");
    pc().reseau().definirReponses({127, 0, 0, 2}, std::vector<std::optional<std::uint32_t>>(10, 4));
    const auto r = testerPing("10.0.0.7");
    ASSERT_EQ(r.size(), 4U);
    EXPECT_EQ(r[0].Nom, "Ton serveur");
    EXPECT_EQ(r[0].Hote, "10.0.0.7");
    EXPECT_EQ(r[1].Nom, "Cloudflare");
    EXPECT_EQ(r[2].Nom, "Google");
    EXPECT_EQ(r[2].Hote, "127.0.0.2");
    EXPECT_TRUE(r[2].OK);
    EXPECT_EQ(r[3].Nom, "Quad9");
    EXPECT_EQ(testerPing("").size(), 3U);
}
