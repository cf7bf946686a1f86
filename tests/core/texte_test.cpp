#include "core/texte.h"
#include "core/base64.h"
#include "core/marqueur.h"
#include "core/utf.h"
#include "core/win32.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(Marqueur, NumeroDeBuild) {
    const struct {
        std::string octets;
        int attendu;
    } cas[] = {
        {std::string(marqueurBuild), 60},
        {"\x00\xffMZ...VELLUMTIDE-BUILD=0123;..."s, 123},
        {"VELLUMTIDE-BUILD=12a4;VELLUMTIDE-BUILD=0061;", 61},  // the first complete one
        {"VELLUMTIDE-BUILD=0060", 0},
        {"VELLUMTIDE-BUILD=006;", 0},
        {"VELLUMTIDE-BUILD=VELLUMTIDE-BUILD=0042;", 42},
        {"", 0},
    };
    for (const auto& c : cas) EXPECT_EQ(lireMarqueur(c.octets), c.attendu) << c.octets;
}

TEST(Texte, Normaliser) {
    EXPECT_EQ(normaliser("Counter-Strike 2"), "counterstrike2");
    EXPECT_EQ(normaliser("  Élden Ring™ "), "ldenring");
    EXPECT_EQ(normaliser(""), "");
}

// Searches fold the case of every accented Latin capital, both ways.
TEST(Texte, CasseDesLettresAccentuees) {
    const struct {
        const char* capitales;
        const char* minuscules;
    } cas[] = {
        {"ÉLODIE ÇA Œ Ÿ", "élodie ça œ ÿ"},
        {"ŠKODA ŁÓDŹ ŻUBR ČEŠTINA", "škoda łódź żubr čeština"},
        {"ĀĒĪŌŪ ĞŐŰ Ĳ ŇĽĹ", "āēīōū ğőű ĳ ňľĺ"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(minusculesLatines(c.capitales), c.minuscules);
        EXPECT_EQ(majuscules(c.minuscules), c.capitales);
    }
    // The Turkish dotted capital and dotless small i, and kra, have no partner here.
    EXPECT_EQ(minusculesLatines("İıĸŉſ"), "İıĸŉſ");
    EXPECT_EQ(majuscules("İıĸŉſ"), "İıĸŉſ");
}

TEST(Texte, Rogner) {
    EXPECT_EQ(rogner("  \t a b \r\n"), "a b");
    EXPECT_EQ(rogner(" \n "), "");
    EXPECT_TRUE(egalSansCasse("C:\\Jeux\\A.EXE", "c:\\jeux\\a.exe"));
    EXPECT_FALSE(egalSansCasse("a", "ab"));
}

TEST(Texte, EnPhrase) {
    EXPECT_EQ(enPhrase("aucune carte NVIDIA trouvée"), "Aucune carte NVIDIA trouvée.");
    EXPECT_EQ(enPhrase("écran noir."), "Écran noir.");
    EXPECT_EQ(enPhrase(""), "");
}

TEST(Texte, Utf16AllerRetour) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cas[] = {
        {"", u""},
        {"abc", u"abc"},
        {"é日本", u"é日本"},
        {"\xF0\x9F\x8E\xAE", u"\U0001F3AE"},  // outside the basic plane: a surrogate pair
    };
    for (const auto& c : cas) {
        EXPECT_EQ(enUtf16(c.utf8), c.utf16);
        EXPECT_EQ(enUtf8(c.utf16), c.utf8);
    }
    EXPECT_EQ(enUtf16("a\xFF"
                      "b"),
              u"a\uFFFDb");
    EXPECT_EQ(enUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong form refused
    EXPECT_EQ(enUtf8(u"a\xD800"), "a\xEF\xBF\xBD");
}

TEST(Texte, U16RefuseLeCaractereNul) {
    EXPECT_EQ(u16("Vellumtide"), u"Vellumtide");
    EXPECT_FALSE(u16("a\0b"s).has_value());
    EXPECT_EQ(u16(""), u"");
}

TEST(Base64, AllerRetourEtRefus) {
    const struct {
        std::vector<std::uint8_t> octets;
        std::string texte;
    } cas[] = {
        {{}, ""},
        {{0}, "AA=="},
        {{4, 0}, "BAA="},
        {{0xff, 0xfe, 0xfd}, "//79"},
        {{1, 0, 0, 0}, "AQAAAA=="},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(base64(c.octets), c.texte);
        EXPECT_EQ(depuisBase64(c.texte), c.octets);
    }
    for (const char* faux : {"AQ", "AQ=A", "A===", "A!==", "AR==", "AQAAAA=", "AQ==AQ=="}) {
        EXPECT_FALSE(depuisBase64(faux).has_value()) << faux;
    }
}
