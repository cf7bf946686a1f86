#include "settings/instantane_alim.h"

#include "core/texte.h"
#include "settings/powercfg.h"

namespace {
bool designe(const instantaneAlim::element& e, std::string_view nom) {
    return egalSansCasse(e.guid, nom) || (!e.alias.empty() && egalSansCasse(e.alias, nom));
}

bool lettreOuTiret(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// The line's last word when it reads as an alias: a letter or '_' first, then letters, digits
// and '_'.
std::string aliasDe(std::string_view ligne) {
    const auto texte = rogner(ligne);
    const auto espace = texte.find_last_of(" \t:");
    const auto mot = espace == std::string::npos ? texte : texte.substr(espace + 1);
    if (mot.empty() || !lettreOuTiret(mot[0])) return "";
    for (char c : mot) {
        if (!lettreOuTiret(c) && !(c >= '0' && c <= '9')) return "";
    }
    return mot;
}

struct bloc {
    std::string guid;
    std::string alias;
    std::string suite;  // the lines after the GUID's own
};

std::vector<bloc> blocs(const std::string& sortie) {
    std::vector<bloc> liste;
    bool ligneSuivante = false;
    std::size_t debut = 0;
    while (debut < sortie.size()) {
        auto fin = sortie.find('\n', debut);
        if (fin == std::string::npos) fin = sortie.size();
        const std::string ligne = sortie.substr(debut, fin - debut);
        debut = fin + 1;
        if (auto guid = premierGUID(ligne); !guid.empty()) {
            liste.push_back({std::move(guid), "", ""});
            ligneSuivante = true;
            continue;
        }
        if (liste.empty()) continue;
        if (ligneSuivante && valeursHexa(ligne).empty()) liste.back().alias = aliasDe(ligne);
        ligneSuivante = false;
        liste.back().suite += ligne + "\n";
    }
    return liste;
}
}  // namespace

std::optional<std::uint32_t> instantaneAlim::valeur(std::string_view sous,
                                                    std::string_view param) const {
    for (const auto& s : sousGroupes) {
        if (!designe(s.nom, sous)) continue;
        for (const auto& p : s.parametres) {
            if (designe(p, param)) return p.secteur;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Each parameter's value is read from its own lines by the rule a one-parameter query is read
// by, so both give the same answer.
instantaneAlim analyserPlanAlim(const std::string& sortie) {
    instantaneAlim lu;
    const auto liste = blocs(sortie);
    if (liste.empty()) return lu;
    lu.plan = liste.front().guid;
    for (std::size_t i = 1; i < liste.size(); ++i) {
        const auto& b = liste[i];
        instantaneAlim::element e{b.guid, b.alias, valeurSecteur(b.suite)};
        if (e.secteur) {
            if (!lu.sousGroupes.empty()) lu.sousGroupes.back().parametres.push_back(std::move(e));
        } else {
            lu.sousGroupes.push_back({std::move(e), {}});
        }
    }
    return lu;
}

instantaneAlim lireInstantaneAlim() {
    const auto sortie = interrogerAlim({planCourant});
    auto lu = sortie ? analyserPlanAlim(*sortie) : instantaneAlim{};
    if (lu.plan.empty()) lu.plan = planActif();
    return lu;
}
