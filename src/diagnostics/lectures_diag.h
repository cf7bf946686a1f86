#pragma once
// What the analyses read from the tools' output, and the boundaries that grade it. Outside
// bytes: every reader takes any text and keeps only the lines of the expected shape.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// "name=megabytes" lines of the biggest processes, as "name (N Mo)" is built from them.
struct processusLourd {
    std::string nom;
    std::string megaOctets;
};
std::vector<processusLourd> lireProcessusLourds(const std::string& sortie);

struct disqueLu {
    std::string nom;
    std::string type;
    std::string sante;
    std::string go;
};
// "name|media type|health|size" lines with a name.
std::vector<disqueLu> lireDisques(const std::string& sortie);
// 0 healthy, 1 wearing, 2 failing; none for any other status (not listed).
std::optional<int> etatSante(const std::string& sante);

inline constexpr std::uint64_t seuilTemporaires = 2147483648ull;  // 2 GiB: up to it, fine
bool tropDeTemporaires(std::uint64_t octets);
// The files under the folder, added up; unreadable entries count for nothing.
std::uint64_t tailleDossier(const std::string& dossier);

struct piloteLu {
    std::string nom;
    std::string version;
    int annee = 0;
    int mois = 0;
};
// "name|version|yyyyMMdd" lines, but the basic and virtual adapters and undated lines.
std::vector<piloteLu> lirePilotes(const std::string& sortie);
// Whole months of 30 days since the first day of the driver's month at local midnight.
int ageMois(const piloteLu& pilote, std::int64_t maintenant);
inline constexpr int moisPiloteAncien = 6;

// "*.dmp" files of the folder written less than 30 days before `maintenant`.
int compterEcransBleus(const std::string& dossier, std::int64_t maintenant);

struct plantageLu {
    std::string nom;
    int nombre = 0;
};
// "application=count" lines.
std::vector<plantageLu> lirePlantages(const std::string& sortie);
int totalPlantages(const std::vector<plantageLu>& plantages);

// 0 below 55 °C, 1 up to 64, 2 from 65.
int etatTemperature(int degres);

// The lines that are integers above 0.
std::vector<int> lireEchantillons(const std::string& sortie);
// The value at position count / 2 once sorted; none with fewer than two values.
std::optional<int> medianeHaute(std::vector<int> valeurs);
// 0 above 99 % of the base frequency, 1 from 90, 2 below.
int etatFrequence(int pourcentage);

struct carteLue {
    std::string nom;
    std::string description;
    std::string vitesse;
    std::string media;
};
// "name|description|link speed|media type" lines.
std::vector<carteLue> lireCartes(const std::string& sortie);
bool estSansFil(const carteLue& carte);
