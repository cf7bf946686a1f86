#include "tools/turbo.h"

#include "pc_installe.h"

#include <gtest/gtest.h>

#include <variant>

namespace {
constexpr std::int64_t page = 4096;
const std::int64_t veilleDemo = (1'000 + 200'000 + 50'000 + 800'000 + 300'000 + 10'000) * page;

// The purge empties the standby list: what it freed, or why it did not.
TEST(Memoire, Purge) {
    const struct {
        const char* cas;
        bool administrateur;
        bool acceptee;
        std::uint64_t apport;  // standby pages that come in during the purge
        std::int64_t veilleAvant;
        std::variant<std::int64_t, std::string> attendu;
        std::int64_t veilleApres;
    } cas[] = {
        {"vidée", true, true, 0, veilleDemo, veilleDemo, 0},
        {"des fichiers entrent pendant la purge", true, true, 2'000'000, veilleDemo, 0,
         2'000'000 * page},
        {"des fichiers entrent, moins qu'il n'en sort", true, true, 1'000, veilleDemo,
         veilleDemo - 1'000 * page, 1'000 * page},
        {"sans droits administrateur", false, true, 0, 0,
         "droits insuffisants pour libérer la mémoire", 0},
        {"refusée par Windows", true, false, 0, veilleDemo,
         "Windows a refusé de libérer la mémoire", veilleDemo},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        PCInstalle installe;
        auto& systeme = installe.pc().systeme();
        systeme.definirAdministrateur(c.administrateur);
        systeme.definirPurge(c.acceptee, c.apport);
        EXPECT_EQ(memoireEnVeille(), c.veilleAvant);
        const auto resultat = purgerMemoire();
        if (const auto* octets = std::get_if<std::int64_t>(&c.attendu)) {
            ASSERT_TRUE(resultat) << resultat.erreur().texte;
            EXPECT_EQ(*resultat, *octets);
        } else {
            ASSERT_FALSE(resultat);
            EXPECT_EQ(resultat.erreur().texte, std::get<std::string>(c.attendu));
        }
        EXPECT_EQ(memoireEnVeille(), c.veilleApres);
    }
}

TEST(Memoire, RequeteEnEchec) {
    PCInstalle installe;
    installe.pc().systeme().definirListesMemoire(std::nullopt);
    EXPECT_EQ(memoireEnVeille(), 0);
    EXPECT_TRUE(activerPrivilege());
}
}  // namespace
