#include "games/steam.h"

#include "core/chemin_windows.h"
#include "core/motif.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"

#include <charconv>

namespace {
// Group 1 of the first match: a key in double quotes, white space, then its value in double
// quotes. A pathological text that makes the matcher give up counts as no match.
std::string premiereValeur(std::string_view texte, const Motif& motif) {
    const auto m = motif.premiere(texte);
    return m.empty() ? "" : std::string(m[1]);
}

std::string sansDoublesBarres(const std::string& valeur) {
    std::string resultat;
    for (std::size_t i = 0; i < valeur.size(); ++i) {
        resultat += valeur[i];
        if (valeur[i] == '\\' && i + 1 < valeur.size() && valeur[i + 1] == '\\') ++i;
    }
    return resultat;
}
}  // namespace

std::vector<std::string> cheminsBibliotheques(std::string_view vdf) {
    static const Motif motif("\"path\"\\s+\"([^\"]*)\"");
    std::vector<std::string> chemins;
    motif.pourChaque(vdf, [&](const Groupes& m) {
        chemins.push_back(sansDoublesBarres(std::string(m[1])));
        return true;
    });
    return chemins;
}

ManifesteSteam lireManifesteTexte(std::string_view acf) {
    static const Motif appid("\"appid\"\\s+\"(\\d+)\"");
    static const Motif nom("\"name\"\\s+\"([^\"]*)\"");
    static const Motif dossier("\"installdir\"\\s+\"([^\"]*)\"");
    ManifesteSteam m;
    const auto chiffres = premiereValeur(acf, appid);
    // A number beyond 32 bits is no Steam application: it stays 0 and the manifest is skipped.
    std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), m.appID);
    m.nom = premiereValeur(acf, nom);
    m.dossier = premiereValeur(acf, dossier);
    return m;
}

std::string dossierSteam() {
    auto dossier = regTexte("HKCU", "Software\\Valve\\Steam", "SteamPath");
    for (auto& c : dossier) {
        if (c == '/') c = '\\';
    }
    return dossier;
}

std::vector<std::string> bibliothequesSteam() {
    const auto steam = cheminPropre(dossierSteam());
    if (!steam || steam->empty()) return {};
    std::vector<std::string> bibliotheques{*steam};
    auto texte = plateforme().fichiers->lire(joindre(*steam, "steamapps\\libraryfolders.vdf"));
    if (!texte) return bibliotheques;
    for (const auto& chemin : cheminsBibliotheques(*texte)) {
        auto propre = cheminPropre(chemin);
        if (propre && estAbsolu(*propre)) bibliotheques.push_back(*propre);
    }
    return bibliotheques;
}

ManifesteSteam lireManifesteSteam(const std::string& chemin) {
    auto texte = plateforme().fichiers->lire(chemin);
    return texte ? lireManifesteTexte(*texte) : ManifesteSteam{};
}
