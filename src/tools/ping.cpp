#include "tools/ping.h"

#include "core/texte.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>

namespace {
constexpr int pingsParSerie = 10;
constexpr std::uint32_t delaiEchoMs = 2000;
constexpr auto pauseEntreEchos = std::chrono::milliseconds(150);
constexpr std::size_t longueurMaxHote = 253;
const std::string donneesEcho = "vellumtide-ping";
const std::array<const char*, 3> nomsReference = {"Cloudflare", "Google", "Quad9"};

ResultatPing echecPing(const std::string& nom, const std::string& hote, const char* erreur) {
    ResultatPing r;
    r.Nom = nom;
    r.Hote = hote;
    r.Erreur = erreur;
    return r;
}
}  // namespace

bool hoteValide(const std::string& texte) {
    if (texte.empty() || texte.size() > longueurMaxHote || texte.front() == '-') return false;
    return std::all_of(texte.begin(), texte.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '-' || c == ':';
    });
}

ResultatPing resumerPing(std::string nom, std::string hote, const std::vector<double>& temps,
                         int envoyes) {
    ResultatPing r;
    r.Nom = std::move(nom);
    r.Hote = std::move(hote);
    const int recus = static_cast<int>(temps.size());
    r.Perte = envoyes > 0 ? (envoyes - recus) * 100 / envoyes : 0;
    if (temps.empty()) {
        r.Erreur = "aucune réponse";
        return r;
    }
    r.OK = true;
    const auto [mini, maxi] = std::minmax_element(temps.begin(), temps.end());
    r.Min = *mini;
    r.Max = *maxi;
    r.Moy = std::accumulate(temps.begin(), temps.end(), 0.0) / recus;
    double ecarts = 0;
    for (std::size_t i = 1; i < temps.size(); ++i) ecarts += std::abs(temps[i] - temps[i - 1]);
    r.Gigue = recus > 1 ? ecarts / (recus - 1) : 0;
    return r;
}

ResultatPing pingSerie(const std::string& nom, const std::string& hote, int nombre) {
    auto& p = plateforme();
    const auto adresse = p.reseau->resoudreIPv4(hote);
    if (!adresse) return echecPing(nom, hote, "adresse introuvable");
    const auto session = p.reseau->ouvrirPing();
    if (!session) return echecPing(nom, hote, "ping impossible");
    std::vector<double> temps;
    for (int i = 0; i < nombre; ++i) {
        if (const auto rtt = session->echo(*adresse, donneesEcho, delaiEchoMs)) {
            temps.push_back(static_cast<double>(*rtt));
        }
        p.systeme->patienter(pauseEntreEchos);
    }
    return resumerPing(nom, hote, temps, nombre);
}

std::vector<std::string> adressesReference() {
    const auto parties = separer(plateforme().systeme->variable("VELLUMTIDE_PING_REFERENCES"), ',');
    if (parties.size() == nomsReference.size() &&
        std::all_of(parties.begin(), parties.end(), hoteValide)) {
        return parties;
    }
    return separer(VELLUMTIDE_PING_REFERENCES, ',');
}

std::vector<ResultatPing> testerPing(const std::string& hoteUtilisateur) {
    std::vector<std::pair<std::string, std::string>> cibles;
    if (!hoteUtilisateur.empty()) cibles.emplace_back("Ton serveur", hoteUtilisateur);
    const auto adresses = adressesReference();
    for (std::size_t i = 0; i < nomsReference.size() && i < adresses.size(); ++i) {
        cibles.emplace_back(nomsReference[i], adresses[i]);
    }
    std::vector<ResultatPing> resultats(cibles.size());
    std::vector<std::thread> series;
    for (std::size_t i = 0; i < cibles.size(); ++i) {
        series.emplace_back([&resultats, &cibles, i] {
            resultats[i] = pingSerie(cibles[i].first, cibles[i].second, pingsParSerie);
        });
    }
    for (auto& serie : series) serie.join();
    return resultats;
}
