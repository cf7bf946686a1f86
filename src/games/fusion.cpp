#include "games/fusion.h"

#include "core/texte.h"

#include <sstream>
#include <vector>

namespace {
std::optional<std::string> texteActuel(const std::string& root, const std::string& path,
                                       const std::string& name) {
    auto lue = regRead(root, path, name);
    if (!lue || !lue->Exists) return std::nullopt;
    return szDecode(lue->Data);
}

valeurReg texteReg(const std::string& root, const std::string& path, const std::string& name,
                   const std::string& texte) {
    return {root, path, name, 1, sz(texte)};
}
}  // namespace

std::string fusionTexteCle(const std::optional<std::string>& actuel, const std::string& cle,
                           const std::string& valeur) {
    const auto entree = cle + "=" + valeur;
    const auto prefixe = minuscules(cle) + "=";
    std::vector<std::string> morceaux;
    bool remplace = false;
    if (actuel) {
        std::size_t debut = 0;
        while (debut <= actuel->size()) {
            const auto fin = std::min(actuel->find(';', debut), actuel->size());
            auto morceau = rogner(std::string_view(*actuel).substr(debut, fin - debut));
            debut = fin + 1;
            if (morceau.empty()) continue;
            if (minuscules(morceau).starts_with(prefixe)) {
                morceau = entree;
                remplace = true;
            }
            morceaux.push_back(std::move(morceau));
        }
    }
    if (!remplace) morceaux.push_back(entree);
    std::string texte;
    for (const auto& morceau : morceaux) texte += morceau + ";";
    return texte;
}

std::string fusionTexteDrapeau(const std::optional<std::string>& actuel,
                               const std::string& drapeau) {
    std::string texte = "~";
    if (actuel) {
        std::istringstream mots(*actuel);
        std::string mot;
        while (mots >> mot) {
            if (mot != "~" && !egalSansCasse(mot, drapeau)) texte += " " + mot;
        }
    }
    return texte + " " + drapeau;
}

valeurReg fusionnerCle(const std::string& root, const std::string& path, const std::string& name,
                       const std::string& cle, const std::string& valeur) {
    return texteReg(root, path, name, fusionTexteCle(texteActuel(root, path, name), cle, valeur));
}

valeurReg fusionnerDrapeau(const std::string& root, const std::string& path,
                           const std::string& name, const std::string& drapeau) {
    return texteReg(root, path, name, fusionTexteDrapeau(texteActuel(root, path, name), drapeau));
}
