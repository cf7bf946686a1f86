#include "plateforme/windows/ligne_commande.h"

namespace {
bool aCiter(const std::wstring& argument) {
    return argument.empty() || argument.find_first_of(L" \t\n\v\"") != std::wstring::npos;
}
}  // namespace

// Backslashes are literal except in front of a quote, where they pair up: a run of n
// before a quote becomes 2n + 1, and a run of n before the closing quote becomes 2n.
std::wstring argumentCite(const std::wstring& argument) {
    if (!aCiter(argument)) return argument;
    std::wstring cite = L"\"";
    std::size_t barres = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++barres;
            continue;
        }
        cite.append(c == L'"' ? 2 * barres + 1 : barres, L'\\');
        cite.push_back(c);
        barres = 0;
    }
    cite.append(2 * barres, L'\\');
    cite.push_back(L'"');
    return cite;
}

// The program's own token is always quoted: it is split by a simpler rule that knows
// no escapes, and a system path may hold spaces.
std::wstring ligneDeCommande(const std::wstring& programme,
                             const std::vector<std::wstring>& arguments) {
    std::wstring ligne = L"\"" + programme + L"\"";
    for (const auto& argument : arguments) ligne += L" " + argumentCite(argument);
    return ligne;
}
