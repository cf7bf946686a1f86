#include "games/steam.h"

#include "core/chemin_windows.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"

#include <boost/regex.hpp>

#include <charconv>

namespace {
// A key in double quotes, white space, then its value in double quotes. A pathological text
// that makes the matcher give up counts as no more matches.
template <class Fonction>
void pourChaqueValeur(std::string_view texte, const boost::regex& motif, Fonction f) {
    try {
        boost::cregex_iterator it(texte.data(), texte.data() + texte.size(), motif);
        for (; it != boost::cregex_iterator(); ++it) {
            if (!f((*it)[1].str())) return;
        }
    } catch (const std::exception&) {
    }
}

std::string premiereValeur(std::string_view texte, const boost::regex& motif) {
    std::string valeur;
    pourChaqueValeur(texte, motif, [&](std::string v) {
        valeur = std::move(v);
        return false;
    });
    return valeur;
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
    static const boost::regex motif("\"path\"\\s+\"([^\"]*)\"", boost::regex::perl);
    std::vector<std::string> chemins;
    pourChaqueValeur(vdf, motif, [&](std::string v) {
        chemins.push_back(sansDoublesBarres(v));
        return true;
    });
    return chemins;
}

ManifesteSteam lireManifesteTexte(std::string_view acf) {
    static const boost::regex appid("\"appid\"\\s+\"(\\d+)\"", boost::regex::perl);
    static const boost::regex nom("\"name\"\\s+\"([^\"]*)\"", boost::regex::perl);
    static const boost::regex dossier("\"installdir\"\\s+\"([^\"]*)\"", boost::regex::perl);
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
