#include "diagnostics/lectures_diag.h"

#include "core/texte.h"
#include "plateforme/plateforme.h"
#include "tools/parcours_nettoyage.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace {
std::vector<std::string> lignesNonVides(const std::string& sortie) {
    std::vector<std::string> lignes;
    for (const auto& l : separer(sortie, '\n')) {
        auto ligne = rogner(l);
        if (!ligne.empty()) lignes.push_back(std::move(ligne));
    }
    return lignes;
}

std::optional<int> entierPositifOuNul(std::string_view texte) {
    int valeur = 0;
    const auto fin = texte.data() + texte.size();
    const auto [ptr, erreur] = std::from_chars(texte.data(), fin, valeur);
    if (texte.empty() || erreur != std::errc() || ptr != fin || valeur < 0) return std::nullopt;
    return valeur;
}

// "name=value", split at the last '=' (an application's name may hold one).
std::optional<std::pair<std::string, std::string>> paireNomValeur(const std::string& ligne) {
    const auto egal = ligne.rfind('=');
    if (egal == std::string::npos || egal == 0) return std::nullopt;
    return std::pair{rogner(ligne.substr(0, egal)), rogner(ligne.substr(egal + 1))};
}

bool chiffres(std::string_view texte) {
    return std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

std::vector<processusLourd> lireProcessusLourds(const std::string& sortie) {
    std::vector<processusLourd> lus;
    for (const auto& ligne : lignesNonVides(sortie)) {
        const auto paire = paireNomValeur(ligne);
        if (paire && !paire->first.empty()) lus.push_back({paire->first, paire->second});
    }
    return lus;
}

std::vector<disqueLu> lireDisques(const std::string& sortie) {
    std::vector<disqueLu> lus;
    for (const auto& ligne : lignesNonVides(sortie)) {
        const auto champs = separer(ligne, '|');
        if (champs.size() < 4 || rogner(champs[0]).empty()) continue;
        lus.push_back({rogner(champs[0]), rogner(champs[1]), rogner(champs[2]), rogner(champs[3])});
    }
    return lus;
}

std::optional<int> etatSante(const std::string& sante) {
    if (sante == "Healthy") return 0;
    if (sante == "Warning") return 1;
    if (sante == "Unhealthy") return 2;
    return std::nullopt;
}

bool tropDeTemporaires(std::uint64_t octets) { return octets > seuilTemporaires; }

std::uint64_t tailleDossier(const std::string& dossier) {
    const auto total = parcourirDossier(dossier, regleAge{0, true}, false).taille;
    return total > 0 ? static_cast<std::uint64_t>(total) : 0;
}

std::vector<piloteLu> lirePilotes(const std::string& sortie) {
    std::vector<piloteLu> lus;
    for (const auto& ligne : lignesNonVides(sortie)) {
        const auto champs = separer(ligne, '|');
        if (champs.size() < 3) continue;
        const auto nom = rogner(champs[0]);
        const auto bas = minuscules(nom);
        if (nom.empty() || bas.find("basic") != std::string::npos ||
            bas.find("virtual") != std::string::npos) {
            continue;
        }
        const auto date = rogner(champs[2]);
        if (date.size() < 8 || !chiffres(std::string_view(date).substr(0, 8))) continue;
        const int annee = std::stoi(date.substr(0, 4));
        const int mois = std::stoi(date.substr(4, 2));
        if (mois < 1 || mois > 12) continue;
        lus.push_back({nom, rogner(champs[1]), annee, mois});
    }
    return lus;
}

int ageMois(const piloteLu& pilote, std::int64_t maintenant) {
    std::tm debut{};
    debut.tm_year = pilote.annee - 1900;
    debut.tm_mon = pilote.mois - 1;
    debut.tm_mday = 1;
    debut.tm_isdst = -1;
    const auto origine = static_cast<std::int64_t>(std::mktime(&debut));
    const auto heures = (maintenant - origine) / 3600;
    return static_cast<int>(heures / 24 / 30);
}

int compterEcransBleus(const std::string& dossier, std::int64_t maintenant) {
    const auto entrees = plateforme().fichiers->lister(dossier);
    if (!entrees) return 0;
    constexpr std::int64_t trenteJours = 30 * 24 * 3600;
    int n = 0;
    for (const auto& e : *entrees) {
        const auto nom = minuscules(e.nom);
        const bool dump = nom.size() > 4 && nom.compare(nom.size() - 4, 4, ".dmp") == 0;
        if (dump && !e.dossier && !e.lien && maintenant - e.modifie < trenteJours) ++n;
    }
    return n;
}

std::vector<plantageLu> lirePlantages(const std::string& sortie) {
    std::vector<plantageLu> lus;
    for (const auto& ligne : lignesNonVides(sortie)) {
        const auto paire = paireNomValeur(ligne);
        if (!paire || paire->first.empty()) continue;
        const auto nombre = entierPositifOuNul(paire->second);
        if (nombre) lus.push_back({paire->first, *nombre});
    }
    return lus;
}

int totalPlantages(const std::vector<plantageLu>& plantages) {
    long long total = 0;
    for (const auto& p : plantages) total += p.nombre;
    return static_cast<int>(std::min<long long>(total, 1 << 30));
}

int etatTemperature(int degres) {
    if (degres >= 65) return 2;
    if (degres >= 55) return 1;
    return 0;
}

std::vector<int> lireEchantillons(const std::string& sortie) {
    std::vector<int> valeurs;
    for (const auto& ligne : lignesNonVides(sortie)) {
        const auto v = entierPositifOuNul(ligne);
        if (v && *v > 0) valeurs.push_back(*v);
    }
    return valeurs;
}

std::optional<int> medianeHaute(std::vector<int> valeurs) {
    if (valeurs.size() < 2) return std::nullopt;
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

int etatFrequence(int pourcentage) {
    if (pourcentage > 99) return 0;
    return pourcentage < 90 ? 2 : 1;
}

std::vector<carteLue> lireCartes(const std::string& sortie) {
    std::vector<carteLue> lus;
    for (const auto& ligne : lignesNonVides(sortie)) {
        const auto champs = separer(ligne, '|');
        if (champs.size() < 4) continue;
        lus.push_back({rogner(champs[0]), rogner(champs[1]), rogner(champs[2]), rogner(champs[3])});
    }
    return lus;
}

bool estSansFil(const carteLue& carte) {
    const auto description = minuscules(carte.description);
    return (minuscules(carte.media) + description).find("802.11") != std::string::npos ||
           description.find("wi-fi") != std::string::npos ||
           description.find("wireless") != std::string::npos;
}
