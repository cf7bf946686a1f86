/*
 * Checks how registry values are built, compared and stored, without a test PC. The tests go from
 * text to UTF-16 bytes and back, match a found value against a wanted one, and pass a RegValue
 * through JSON in both directions. The shared constant high is the wanted text in most of the
 * comparison cases.
 */
#include "settings/registre.h"

#include <gtest/gtest.h>

namespace {
const Octets high = sz("High");
// Takes its bytes by value, so appending to them leaves the shared constant intact.
Octets avecOctets(Octets o, std::initializer_list<std::uint8_t> suite) {
    o.insert(o.end(), suite);
    return o;
}
}  // namespace

TEST(RegistreValeurs, SzEtSzDecode) {
    EXPECT_EQ(sz(""), (Octets{0, 0}));
    // é is U+00E9, stored low byte first as E9 00, and two zero bytes end the text.
    EXPECT_EQ(sz("Hé"), (Octets{'H', 0, 0xE9, 0, 0, 0}));
    const struct {
        Octets octets;
        std::string texte;
    } cas[] = {
        {{}, ""},
        {{'A'}, ""},
        {{'A', 0, 'B'}, "A"},           // odd last byte ignored
        {{'A', 0, 'B', 0}, "AB"},       // no terminating zero
        {{'A', 0, 0, 0, 'B', 0}, "A"},  // stops at the first zero
        {{0x3C, 0xD8, 0xAE, 0xDF, 0, 0}, "\xF0\x9F\x8E\xAE"},
    };
    // The last case holds the surrogate pair D83C DFAE, which must come out as one character,
    // U+1F3AE.
    for (const auto& c : cas) EXPECT_EQ(szDecode(c.octets), c.texte);
}

TEST(RegistreValeurs, SameValue) {
    const struct {
        RegValue trouvee;
        std::uint32_t type;
        Octets voulu;
        bool egal;
    } cas[] = {
        {{true, 1, high}, 1, high, true},
        {{true, 1, Octets(high.begin(), high.end() - 2)}, 1, high, true},  // no terminator
        {{true, 2, avecOctets(high, {'x', 0})}, 2, high, true},            // bytes after the zero
        {{true, 1, high}, 4, high, false},
        {{false, 1, high}, 1, high, false},
        {{true, 1, sz("high")}, 1, high, false},
        {{true, 4, {1, 0, 0, 0}}, 4, {1, 0, 0, 0}, true},
        {{true, 4, {1, 0, 0, 0}}, 4, {1, 0, 0, 0, 0, 0, 0, 0}, false},
        {{true, 3, {}}, 3, {}, true},
    };
    // Text matches on its decoded content, case included; numbers and binary match byte for byte.
    for (const auto& c : cas) EXPECT_EQ(sameValue(c.trouvee, c.type, c.voulu), c.egal);
}

TEST(RegistreValeurs, Dw) {
    const auto v = dw("HKLM", "SYSTEM\\X", "Nom", 0x01020304);
    EXPECT_EQ(v.Root, "HKLM");
    EXPECT_EQ(v.Type, 4u);
    EXPECT_EQ(v.Data, (Octets{4, 3, 2, 1}));
}

TEST(RegistreValeurs, RegValueEnJson) {
    EXPECT_EQ(json(RegValue{true, 4, {1, 0, 0, 0}}).dump(),
              R"({"exists":true,"type":4,"data":"AQAAAA=="})");
    EXPECT_EQ(json(RegValue{false, 0, {}}).dump(), R"({"exists":false,"type":0,"data":null})");
    // The data is base64 for 48 00 69 00 00 00, which is "Hi" with its terminator.
    const auto lu = json::parse(R"({"exists":true,"type":1,"data":"SABpAAAA"})").get<RegValue>();
    EXPECT_TRUE(lu.Exists);
    EXPECT_EQ(szDecode(lu.Data), "Hi");
    for (const char* faux : {R"({"exists":1})", R"({"type":-1})", R"({"data":"!!"})", "[]"}) {
        EXPECT_THROW(json::parse(faux).get<RegValue>(), std::exception) << faux;
    }
}
