#include "settings/powercfg.h"

#include "core/motif.h"
#include "core/texte.h"
#include "core/win32.h"

#include <charconv>

namespace {
const Motif motifGUID(
    "[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}");
const Motif motifHexa("0x[0-9a-fA-F]{8}");

std::optional<std::string> deuxValeursAuMoins(SortieOutil sortie) {
    if (sortie.erreur || valeursHexa(sortie.sortie).size() < 2) return std::nullopt;
    return std::move(sortie.sortie);
}

std::vector<std::string> arguments(const char* commande, const std::vector<std::string>& cible) {
    std::vector<std::string> a{commande};
    a.insert(a.end(), cible.begin(), cible.end());
    return a;
}
}  // namespace

std::string premierGUID(const std::string& texte) {
    const auto trouve = motifGUID.premiere(texte);
    return trouve.empty() ? "" : minuscules(std::string(trouve[0]));
}

bool estGUID(const std::string& texte) { return motifGUID.correspondEntier(texte); }

std::vector<std::string> valeursHexa(const std::string& texte) {
    std::vector<std::string> valeurs;
    motifHexa.pourChaque(texte, [&](const Groupes& g) {
        valeurs.emplace_back(g[0]);
        return true;
    });
    return valeurs;
}

namespace {
std::string guidActif(const SortieOutil& resultat) {
    return resultat.erreur ? "" : premierGUID(resultat.sortie);
}
}  // namespace

std::string planActif() { return guidActif(lancer("powercfg", {"/getactivescheme"})); }

std::string planActif(std::chrono::milliseconds delai) {
    return guidActif(lancer("powercfg", {"/getactivescheme"}, delai));
}

// /qh also shows hidden parameters; older systems only know /q.
std::optional<std::string> interrogerAlim(const std::vector<std::string>& cible) {
    auto sortie = deuxValeursAuMoins(lancer("powercfg", arguments("/qh", cible)));
    if (!sortie) sortie = deuxValeursAuMoins(lancer("powercfg", arguments("/q", cible)));
    return sortie;
}

std::optional<std::uint32_t> valeurSecteur(const std::string& texte) {
    const auto valeurs = valeursHexa(texte);
    if (valeurs.size() < 2) return std::nullopt;
    const std::string& secteur = valeurs[valeurs.size() - 2];
    std::uint32_t nombre = 0;
    const auto fin = secteur.data() + secteur.size();
    const auto [ptr, ec] = std::from_chars(secteur.data() + 2, fin, nombre, 16);
    if (ec != std::errc{} || ptr != fin) return std::nullopt;
    return nombre;
}
