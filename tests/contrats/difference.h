#pragma once
// What changed between two texts line by line, order aside: short enough to read in a
// failure message where two whole registry exports would not be.
#include <set>
#include <sstream>
#include <string>

inline std::string difference(const std::string& avant, const std::string& apres) {
    const auto lignes = [](const std::string& texte) {
        std::multiset<std::string> l;
        std::istringstream flux(texte);
        for (std::string ligne; std::getline(flux, ligne);) l.insert(ligne);
        return l;
    };
    const auto a = lignes(avant);
    const auto b = lignes(apres);
    std::string texte;
    for (const auto& l : a) {
        if (!b.count(l)) texte += "- " + l + "\n";
    }
    for (const auto& l : b) {
        if (!a.count(l)) texte += "+ " + l + "\n";
    }
    return texte;
}
