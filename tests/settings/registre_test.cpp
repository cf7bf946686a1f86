/*
 * Writes registry values through regWrite and reads them back as text, as numbers, as an existence
 * flag and as lists of names, with keys of its own for the second test.
 */
#include "settings/registre.h"

#include "test_pc.h"

class Registre : public TestPC {};

TEST_F(Registre, RacinesEtAcces) {
    ASSERT_FALSE(regWrite("HKLM", "SOFTWARE\\Essai", "V", 1, sz("  machine \t")));
    // Five bytes, where a number needs four: 01 02 00 00 09 reads as 0x0201, and as text gives
    // U+0201 before the zero unit.
    ASSERT_FALSE(regWrite("HKCU", "SOFTWARE\\Essai", "V", 4, {1, 2, 0, 0, 9}));
    EXPECT_EQ(regTexte("HKLM", "SOFTWARE\\Essai", "V"), "machine");
    EXPECT_EQ(regTexte("HKU", "SOFTWARE\\Essai", "V"), "\u0201")
        << "any root but HKLM is the current user";
    EXPECT_EQ(regEntier("HKCU", "SOFTWARE\\Essai", "V"), 0x0201u);
    EXPECT_EQ(regEntier("HKLM", "SOFTWARE\\Essai", "Absente"), 0u);
    // Three bytes are too short for a number, so the read gives 0, just as for a missing value.
    ASSERT_FALSE(regWrite("HKLM", "SOFTWARE\\Essai", "Court", 3, {1, 2, 3}));
    EXPECT_EQ(regEntier("HKLM", "SOFTWARE\\Essai", "Court"), 0u);
    EXPECT_EQ(regTexte("HKLM", "SOFTWARE\\Absente", "V"), "");
    EXPECT_EQ(regSubKeys("HKLM", "SOFTWARE"), std::vector<std::string>{"Essai"});
    EXPECT_EQ(regValueNames("HKCU", "SOFTWARE\\Essai"), std::vector<std::string>{"V"});
    ASSERT_FALSE(regDelete("HKCU", "SOFTWARE\\Essai", "V"));
    EXPECT_FALSE(regRead("HKCU", "SOFTWARE\\Essai", "V")->Exists);
}

TEST_F(Registre, SousCleTropLongueArreteLEnumeration) {
    const std::string longue(300, 'k');
    // Windows limits a key name to 255 characters; the 300-character one ends the list, so "z" is
    // lost too.
    for (const auto& nom : {std::string("a"), longue, std::string("z")}) {
        ASSERT_FALSE(regWrite("HKLM", "SOFTWARE\\Enum\\" + nom, "v", 4, {0, 0, 0, 0}));
    }
    EXPECT_EQ(regSubKeys("HKLM", "SOFTWARE\\Enum"), std::vector<std::string>{"a"});
}
