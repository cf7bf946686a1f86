#pragma once
// What every pipe backend must do and refuse, run against the simulated PC on Linux and
// against the real system under Wine, each with a peer of its own.
#include "plateforme/tubes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// The serving end of one instance, as the test drives it.
class PairContrat {
  public:
    virtual ~PairContrat() = default;
    // Exactly `n` bytes the client wrote; none when it closed first.
    virtual std::optional<std::string> lire(std::size_t n) = 0;
    virtual void ecrire(const std::string& octets) = 0;
    virtual void fermer() = 0;
};

class ContratTubes : public ::testing::Test {
  protected:
    virtual ServiceTubes& tubes() = 0;
    // One instance of `nom`, free for one client.
    virtual std::unique_ptr<PairContrat> servir(const std::string& nom) = 0;
    // A name no other run uses.
    virtual std::string nomEssai(const std::string& fin) = 0;

    // All of `n` bytes read in calls of at most `morceau`; each call gives 1 to `morceau`.
    std::string toutLire(Tube& tube, std::size_t n, std::size_t morceau) {
        std::string lus;
        std::string tampon(morceau, '\0');
        while (lus.size() < n) {
            auto venus = tube.lire(tampon.data(), morceau, 5000);
            if (!venus) break;
            EXPECT_GE(*venus, 1U);
            EXPECT_LE(*venus, morceau);
            lus.append(tampon, 0, *venus);
        }
        return lus;
    }
};

#define CONTRAT_TUBES(Fixture)                                                              \
    TEST_F(Fixture, NomsRefusesAvantLeSysteme) {                                            \
        const std::string local = "\\\\.\\pipe\\";                                          \
        const struct {                                                                      \
            std::string nom;                                                                \
            const char* pourquoi;                                                           \
        } cas[] = {                                                                         \
            {"C:\\windows\\win.ini", "a file"},                                             \
            {"\\\\serveur\\pipe\\discord-ipc-0", "another machine"},                        \
            {"\\\\?\\pipe\\discord-ipc-0", "the raw namespace"},                            \
            {"\\\\.\\C:", "a device"},                                                      \
            {local, "the pipes' root"},                                                     \
            {local + "a\\b", "a separator in the name"},                                    \
            {local + std::string(248, 'x'), "longer than the system's 256"},                \
        };                                                                                  \
        for (const auto& c : cas) EXPECT_FALSE(tubes().ouvrir(c.nom)) << c.pourquoi;        \
        const auto nul = nomEssai("nul");                                                   \
        const auto pair = servir(nul);                                                      \
        const auto refus = tubes().ouvrir(nul + std::string(1, '\0') + "x");                \
        ASSERT_FALSE(refus);                                                                \
        EXPECT_EQ(refus.erreur().texte, caractereNul().texte);                              \
    }                                                                                       \
    TEST_F(Fixture, AbsentOuOccupeEchoue) {                                                 \
        EXPECT_FALSE(tubes().ouvrir(nomEssai("absent")));                                   \
        const auto nom = nomEssai("occupe");                                                \
        const auto pair = servir(nom);                                                      \
        auto premier = tubes().ouvrir(nom);                                                 \
        ASSERT_TRUE(premier) << premier.erreur().texte;                                     \
        EXPECT_FALSE(tubes().ouvrir(nom)) << "one instance, already taken";                 \
    }                                                                                       \
    TEST_F(Fixture, EchangeDansLesDeuxSensSansEgardALaCasse) {                              \
        const auto nom = nomEssai("echange");                                               \
        const auto pair = servir(nom);                                                      \
        std::string majuscules = nom;                                                       \
        for (auto& c : majuscules)                                                          \
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));             \
        auto tube = tubes().ouvrir(majuscules);                                             \
        ASSERT_TRUE(tube) << tube.erreur().texte;                                           \
        EXPECT_FALSE((*tube)->ecrire("bonjour", 5000));                                     \
        EXPECT_EQ(pair->lire(7), "bonjour");                                                \
        const std::string reponse("\x01\x00\x00\x00\x02\x00\x00\x00{}", 10);                \
        pair->ecrire(reponse);                                                              \
        EXPECT_EQ(toutLire(**tube, reponse.size(), 4), reponse);                            \
        char octet = 0;                                                                     \
        EXPECT_FALSE((*tube)->lire(&octet, 0, 100)) << "no read of nothing";                \
    }                                                                                       \
    TEST_F(Fixture, PairMuetOuFermeEchoue) {                                                \
        const auto nom = nomEssai("muet");                                                  \
        const auto pair = servir(nom);                                                      \
        auto tube = tubes().ouvrir(nom);                                                    \
        ASSERT_TRUE(tube) << tube.erreur().texte;                                           \
        char tampon[8] = {};                                                                \
        EXPECT_FALSE((*tube)->lire(tampon, sizeof tampon, 200)) << "nothing came in time";  \
        EXPECT_TRUE((*tube)->ecrire(std::string(1 << 20, 'x'), 200)) << "nothing was read"; \
        pair->fermer();                                                                     \
        EXPECT_FALSE((*tube)->lire(tampon, sizeof tampon, 5000)) << "the peer closed";      \
        EXPECT_TRUE((*tube)->ecrire("x", 5000)) << "the peer closed";                       \
    }
