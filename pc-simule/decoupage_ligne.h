#pragma once
// A Windows command line split back into its arguments, by the rules Microsoft documents for
// CommandLineToArgvW and the C runtime, to check what the program's quoting builds.
#include <string>
#include <string_view>
#include <vector>

// The program's token ends at white space outside quotes and knows no escapes. Then white
// space (space, tab) separates arguments; 2n backslashes before a quote give n and the quote
// opens or closes quoting; 2n + 1 give n and a literal quote; other backslashes are literal;
// "" inside quotes gives one literal quote and ends the quoting.
std::vector<std::wstring> decouperLigneCommande(std::wstring_view ligne);
