#include "settings/powercfg.h"

#include "core/texte.h"
#include "core/win32.h"

#include <boost/regex.hpp>

namespace {
const boost::regex motifGUID(
    "[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}");
const boost::regex motifHexa("0x[0-9a-fA-F]{8}");
}  // namespace

std::string premierGUID(const std::string& texte) {
    boost::smatch trouve;
    return boost::regex_search(texte, trouve, motifGUID) ? minuscules(trouve.str()) : "";
}

bool estGUID(const std::string& texte) { return boost::regex_match(texte, motifGUID); }

std::vector<std::string> valeursHexa(const std::string& texte) {
    std::vector<std::string> valeurs;
    for (boost::sregex_iterator it(texte.begin(), texte.end(), motifHexa), fin; it != fin; ++it) {
        valeurs.push_back(it->str());
    }
    return valeurs;
}

std::string planActif() {
    const auto resultat = lancer("powercfg", {"/getactivescheme"});
    return resultat.erreur ? "" : premierGUID(resultat.sortie);
}
