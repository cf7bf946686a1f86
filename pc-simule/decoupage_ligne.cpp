#include "decoupage_ligne.h"

namespace {
bool blanc(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring programme(std::wstring_view& reste) {
    std::wstring token;
    bool cite = false;
    std::size_t i = 0;
    for (; i < reste.size() && (cite || !blanc(reste[i])); ++i) {
        if (reste[i] == L'"') {
            cite = !cite;
        } else {
            token += reste[i];
        }
    }
    reste.remove_prefix(i);
    return token;
}

std::wstring argument(std::wstring_view& reste) {
    std::wstring arg;
    bool cite = false;
    std::size_t i = 0;
    while (i < reste.size() && (cite || !blanc(reste[i]))) {
        std::size_t barres = 0;
        while (i < reste.size() && reste[i] == L'\\') ++barres, ++i;
        if (i == reste.size() || reste[i] != L'"') {
            arg.append(barres, L'\\');
            if (i < reste.size() && (cite || !blanc(reste[i]))) arg += reste[i++];
            continue;
        }
        arg.append(barres / 2, L'\\');
        if (barres % 2 == 1) {
            arg += L'"';
        } else if (cite && i + 1 < reste.size() && reste[i + 1] == L'"') {
            arg += L'"';
            cite = false;
            ++i;
        } else {
            cite = !cite;
        }
        ++i;
    }
    reste.remove_prefix(i);
    return arg;
}

void sauterBlancs(std::wstring_view& reste) {
    while (!reste.empty() && blanc(reste.front())) reste.remove_prefix(1);
}
}  // namespace

std::vector<std::wstring> decouperLigneCommande(std::wstring_view ligne) {
    std::vector<std::wstring> arguments{programme(ligne)};
    for (sauterBlancs(ligne); !ligne.empty(); sauterBlancs(ligne)) {
        arguments.push_back(argument(ligne));
    }
    return arguments;
}
