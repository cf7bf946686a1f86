#include "interface/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

TEST(Formater, Placeholders) {
    struct Cas {
        std::string modele;
        std::vector<valeurFormat> valeurs;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {"%d Ko", {1023}, "1023 Ko"},
        {"%.1f Go", {1.5}, "1.5 Go"},
        {"%d h %02d min", {1, 5}, "1 h 05 min"},
        {"%d j %d h", {1, 0}, "1 j 0 h"},
        {"Optimisé à %d %%", {87}, "Optimisé à 87 %"},
        {"« %s » activé.", {"Mode Jeu Windows"}, "« Mode Jeu Windows » activé."},
        // French puts a space after '%': plain text, no value taken.
        {"Réserve 10 % du processeur, %d", {20}, "Réserve 10 % du processeur, 20"},
        {"1 % LOW", {}, "1 % LOW"},
        {"fin %", {}, "fin %"},
        // Flags, widths, precisions and length modifiers.
        {"%5d|%-5d|%+d|%05d", {42, 42, 42, -42}, "   42|42   |+42|-0042"},
        {"%06.2f|%.0f|%f", {-2.5, 7.0, 0.25}, "-02.50|7|0.250000"},
        {"%x %X %08x", {255, 255, 0xBEEF}, "ff FF 0000beef"},
        {"%lld %zu %ld",
         {std::numeric_limits<std::int64_t>::min(), std::uint64_t{1} << 40, -1L},
         "-9223372036854775808 1099511627776 -1"},
        {"%.3s|%8s|%-4s|", {"abcdef", "droite", "ab"}, "abc|  droite|ab  |"},
        // A value of another kind than its conversion is converted, never misread.
        {"%d", {2.7}, "2"},
        {"%d", {-1e300}, "-9223372036854775808"},
        {"%.1f", {3}, "3.0"},
        {"%d et %.1f", {"abc", "x"}, "abc et x"},
        {"%s", {12}, "12"},
        // A placeholder without a value stays as written; extra values are ignored.
        {"%d sur %d", {3}, "3 sur %d"},
        {"%.1f Go", {}, "%.1f Go"},
        {"sans placeholder", {1, 2}, "sans placeholder"},
    };
    for (const auto& c : cas) EXPECT_EQ(formater(c.modele, c.valeurs), c.attendu) << c.modele;
}

TEST(Formater, LargeurBornee) { EXPECT_EQ(formater("%99999999d", {1}).size(), 999u); }
