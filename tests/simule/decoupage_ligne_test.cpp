// The splitter the quoting fuzz target checks against, on Microsoft's documented examples.
#include "decoupage_ligne.h"

#include <gtest/gtest.h>

TEST(DecoupageLigne, ExemplesDocumentes) {
    struct Cas {
        std::wstring ligne;
        std::vector<std::wstring> arguments;
    };
    const std::vector<Cas> cas = {
        {LR"("C:\Program Files\a.exe" "a b c" d e)",
         {LR"(C:\Program Files\a.exe)", L"a b c", L"d", L"e"}},
        {LR"(p "ab\"c" "\\" d)", {L"p", LR"(ab"c)", LR"(\)", L"d"}},
        {LR"(p a\\\b d"e f"g h)", {L"p", LR"(a\\\b)", L"de fg", L"h"}},
        {LR"(p a\\\"b c d)", {L"p", LR"(a\"b)", L"c", L"d"}},
        {LR"(p a\\\\"b c" d e)", {L"p", LR"(a\\b c)", L"d", L"e"}},
        {LR"(p a"b"" c d)", {L"p", LR"(ab")", L"c", L"d"}},
        {L"p\t\"\"  x\\", {L"p", L"", LR"(x\)"}},
    };
    for (const auto& c : cas) EXPECT_EQ(decouperLigneCommande(c.ligne), c.arguments);
}
