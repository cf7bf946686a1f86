/*
 * Checks what the program concludes about the processor, the battery and the Wi-Fi from the
 * registry and system answers of a simulated PC. The table tests set one answer per row, then call
 * detecterProcesseur() or detecterWifi(), which look at the PC afresh. The last test goes through
 * processeur() and aWifi() instead, which keep their first answer for the whole run. Small helpers
 * build, join and cut the bytes of processor records, so that the walk also meets damaged lists.
 */
#include "settings/processeur.h"

#include "raisons.h"
#include "settings/registre.h"
#include "test_pc.h"
#include "variantes.h"

#include <array>
#include <optional>
#include <thread>
#include <vector>

namespace {
const std::string cleProcesseur = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";

using Octets8 = std::vector<std::uint8_t>;

// taille is the size given to the record builder: 24 and 48 try other spacings, 0 and 1000 try
// sizes that cannot lead to a next record.
Octets8 enregistrements(std::vector<ProcesseurLogique> liste, std::uint32_t taille = 32) {
    return octetsEnsemblesProcesseurs(liste, taille);
}

Octets8 suite(std::initializer_list<Octets8> parties) {
    Octets8 tout;
    for (const auto& p : parties) tout.insert(tout.end(), p.begin(), p.end());
    return tout;
}

// Keeps the first n bytes, to end a list in the middle of a record. An n beyond the end would add
// zero bytes instead.
Octets8 debut(Octets8 octets, std::size_t n) {
    octets.resize(n);
    return octets;
}
}  // namespace

class Processeur : public TestPCDemo {};

TEST_F(Processeur, NomRamene) {
    // Blanks at both ends go, and each inner run of spaces, tabs or line breaks becomes one space.
    // X3D is found in either case; a bare "X3" is not enough. A missing value gives the same
    // result as a blank one: empty name, no X3D.
    const struct {
        std::optional<std::string> brut;  // none: the value is missing
        const char* nom;
        bool x3d;
    } cas[] = {
        {"AMD Ryzen 7  7800X3D 8-Core Processor   ", "AMD Ryzen 7 7800X3D 8-Core Processor", true},
        {"\t 13th Gen Intel(R)\r\nCore(TM)   i7-13700K ", "13th Gen Intel(R) Core(TM) i7-13700K",
         false},
        {"amd ryzen 5 5600x3d", "amd ryzen 5 5600x3d", true},
        {"AMD Ryzen 9 7950X 16-Core Processor", "AMD Ryzen 9 7950X 16-Core Processor", false},
        {"X3", "X3", false},
        {"   ", "", false},
        {std::nullopt, "", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.brut) {
            ASSERT_FALSE(regWrite("HKLM", cleProcesseur, "ProcessorNameString", 1, sz(*c.brut)));
        } else {
            ASSERT_FALSE(regDelete("HKLM", cleProcesseur, "ProcessorNameString"));
        }
        const auto cpu = detecterProcesseur();
        EXPECT_EQ(cpu.Nom, c.nom);
        EXPECT_EQ(cpu.X3D, c.x3d);
    }
}

TEST_F(Processeur, GenresDeProcesseur) {
    const struct {
        const char* nom;
        void (*variante)(PCSimule&);
        bool x3d, multiCache, hybride;
        // A reference can hold the std::string() temporaries because brace initialisation of an
        // aggregate extends their life to that of cas. Giving this struct a constructor would
        // leave them dangling.
        const std::string& raison;
    } cas[] = {
        {"démo : X3D à un seul cache", [](PCSimule&) {}, true, false, false, std::string()},
        {"X3D à un cache", varianteX3DUnCache, true, false, false, std::string()},
        {"X3D à deux caches", varianteX3DDeuxCaches, true, true, false, raisonX3D},
        {"Intel hybride", varianteIntelHybride, false, false, true, raisonHybride},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Variants pile up on the same PC, with no reload between rows, so each must set
        // everything its row checks.
        c.variante(pc());
        const auto cpu = detecterProcesseur();
        EXPECT_EQ(cpu.X3D, c.x3d);
        EXPECT_EQ(cpu.MultiCache, c.multiCache);
        EXPECT_EQ(cpu.Hybride, c.hybride);
        EXPECT_EQ(cpu.Raison(), c.raison);
    }
}

// The record walk, on bytes laid out as Windows lays them out.
TEST_F(Processeur, ParcoursDesEnsembles) {
    // In each pair the first number tells the caches apart and the second the classes. cache0 and
    // cache1 differ only by cache, so finding both gives MultiCache without Hybride.
    const Octets8 cache0 = enregistrements({{0, 0}});
    const Octets8 cache1 = enregistrements({{1, 0}});
    // cache1 often serves as a marker: MultiCache is true only if the walk reached it. A size of 0
    // must stop the walk, which would otherwise never advance. With 20 bytes left the record still
    // counts although it was built for 32; with 19 it does not. A size of 1000 in a 64-byte list
    // steps past the end, so cache1 is not read.
    const struct {
        const char* nom;
        std::optional<Octets8> octets;
        bool multiCache, hybride;
    } cas[] = {
        {"requête en échec", std::nullopt, false, false},
        {"aucun enregistrement", Octets8{}, false, false},
        {"deux caches", suite({cache0, cache1}), true, false},
        {"deux classes", enregistrements({{0, 0}, {0, 1}}), false, true},
        {"une taille nulle arrête", suite({cache0, enregistrements({{0, 0}}, 0), cache1}), false,
         false},
        {"20 octets restants suffisent", suite({cache0, debut(cache1, 20)}), true, false},
        {"19 octets restants non", suite({cache0, debut(cache1, 19)}), false, false},
        {"enregistrements de 24 octets", enregistrements({{0, 0}, {1, 1}}, 24), true, true},
        {"enregistrements de 48 octets", enregistrements({{0, 0}, {0, 0}, {1, 0}}, 48), true,
         false},
        {"taille au-delà de la fin", suite({debut(enregistrements({{0, 0}}, 1000), 32), cache1}),
         false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        pc().systeme().definirEnsemblesProcesseurs(c.octets);
        const auto cpu = detecterProcesseur();
        EXPECT_EQ(cpu.MultiCache, c.multiCache);
        EXPECT_EQ(cpu.Hybride, c.hybride);
    }
}

TEST_F(Processeur, Batterie) {
    // Only 128, 255 and a failed query mean no battery. 0 is a valid status and counts as
    // portable, as does 8 | 1, that is 9.
    const struct {
        std::optional<std::uint8_t> drapeau;
        bool portable;
    } cas[] = {
        {128, false},  // no system battery
        {255, false},  // status unknown
        {1, true},    {0, true}, {8 | 1, true}, {std::nullopt, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.drapeau ? std::to_string(*c.drapeau) : "échec");
        pc().systeme().definirDrapeauBatterie(c.drapeau);
        EXPECT_EQ(detecterProcesseur().Portable, c.portable);
    }
    variantePortable(pc());
    EXPECT_TRUE(detecterProcesseur().Portable);
}

TEST_F(Processeur, Wifi) {
    // A reply holds the error code, the size asked for and the adapter types: 6 is Ethernet, 71 is
    // Wi-Fi.
    const ReponseAdaptateurs ethernet{0, 0, {6}};
    const ReponseAdaptateurs ethernetEtWifi{0, 0, {6, 71}};
    // 111 is the Windows code for a buffer too small; taille is the size the next call must then
    // offer.
    const auto deborde = [](std::uint32_t taille) { return ReponseAdaptateurs{111, taille, {}}; };
    EXPECT_TRUE(detecterWifi());  // the demo PC's Ethernet and Wi-Fi
    // The first call offers 15000 bytes, and each overflow is retried with the size asked for,
    // three calls at most. After a third overflow the answer is true, and the Ethernet reply still
    // waiting, which would give false, is not used. Other errors also give true: Wi-Fi is ruled
    // out only by a successful list without it.
    const struct {
        const char* nom;
        std::vector<ReponseAdaptateurs> reponses;
        bool wifi;
        std::vector<std::uint32_t> tailles;
    } cas[] = {
        {"Wi-Fi présent", {ethernetEtWifi}, true, {15000}},
        {"Ethernet seul", {ethernet}, false, {15000}},
        {"aucun adaptateur", {ReponseAdaptateurs{0, 0, {}}}, false, {15000}},
        {"un débordement", {deborde(20000), ethernetEtWifi}, true, {15000, 20000}},
        {"deux débordements",
         {deborde(20000), deborde(26000), ethernet},
         false,
         {15000, 20000, 26000}},
        {"trois débordements",
         {deborde(20000), deborde(26000), deborde(30000), ethernet},
         true,
         {15000, 20000, 26000}},
        {"autre erreur", {ReponseAdaptateurs{232, 0, {}}}, true, {15000}},
        {"erreur après un débordement",
         {deborde(20000), ReponseAdaptateurs{87, 0, {}}},
         true,
         {15000, 20000}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        pc().systeme().definirAdaptateurs(c.reponses);
        EXPECT_EQ(detecterWifi(), c.wifi);
        EXPECT_EQ(pc().systeme().taillesAdaptateurs(), c.tailles);
    }
    varianteSansWifi(pc());
    EXPECT_FALSE(detecterWifi());
}

// Whoever asks first, and however many ask at once, the PC is looked at once.
TEST_F(Processeur, DetecteUneFoisParLancement) {
    std::array<const infosProcesseur*, 4> vus{};
    // Each thread writes its own slot, so no lock is needed. That holds for an array of bool, but
    // not for std::vector<bool>, whose elements share bytes.
    std::array<bool, 4> wifis{};
    {
        // The jthreads join when this block ends, so both arrays are complete before they are
        // read.
        std::vector<std::jthread> fils;
        for (std::size_t i = 0; i < vus.size(); ++i) {
            fils.emplace_back([&, i] {
                vus[i] = &processeur();
                wifis[i] = aWifi();
            });
        }
    }
    // A copy, because a reference would be compared with itself below and hide a change.
    const infosProcesseur premier = *vus[0];
    const bool wifi = wifis[0];
    for (std::size_t i = 1; i < vus.size(); ++i) {
        EXPECT_EQ(vus[i], vus[0]);
        EXPECT_EQ(wifis[i], wifi);
    }
    varianteIntelHybride(pc());
    variantePortable(pc());
    // Sets the opposite of the answer already kept: Ethernet alone if Wi-Fi was found, Wi-Fi alone
    // if not. A second look at the PC would therefore change aWifi().
    pc().systeme().definirAdaptateurs({ReponseAdaptateurs{0, 0, {wifi ? 6u : 71u}}});
    const auto& ensuite = processeur();
    EXPECT_EQ(ensuite.Nom, premier.Nom);
    EXPECT_EQ(ensuite.Hybride, premier.Hybride);
    EXPECT_EQ(ensuite.Portable, premier.Portable);
    EXPECT_EQ(aWifi(), wifi);
}
