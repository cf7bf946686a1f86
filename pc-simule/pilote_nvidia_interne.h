#pragma once
// Shared by the parts of the simulated driver: raw access to the caller's records, the
// handles the driver hands out, and the functions by family.
#include "pilote_nvidia.h"

#include <cstring>

// The driver reads and writes the caller's memory as the real one does: bytes at addresses.
inline std::uint32_t lireMotNV(std::uintptr_t adresse, std::size_t position) {
    std::uint32_t valeur = 0;
    std::memcpy(&valeur, reinterpret_cast<const void*>(adresse + position), sizeof valeur);
    return valeur;
}

inline std::int32_t lireEntierNV(std::uintptr_t adresse, std::size_t position) {
    return static_cast<std::int32_t>(lireMotNV(adresse, position));
}

inline void ecrireMotNV(std::uintptr_t adresse, std::size_t position, std::uint32_t valeur) {
    std::memcpy(reinterpret_cast<void*>(adresse + position), &valeur, sizeof valeur);
}

inline void ecrireEntierNV(std::uintptr_t adresse, std::size_t position, std::int32_t valeur) {
    ecrireMotNV(adresse, position, static_cast<std::uint32_t>(valeur));
}

// Handles are machine words.
inline void ecrirePoigneeNV(std::uintptr_t adresse, std::size_t position, std::uintptr_t valeur) {
    std::memcpy(reinterpret_cast<void*>(adresse + position), &valeur, sizeof valeur);
}

inline bool versionNV(std::uintptr_t adresse, std::uint32_t taille, std::uint32_t version) {
    return adresse != 0 && lireMotNV(adresse, 0) == (taille | version << 16);
}

inline constexpr std::uintptr_t poigneeProfilNV = 0x50524F46;
inline constexpr std::uintptr_t premierGPUNV = 0x47505500;
inline constexpr std::uintptr_t premierEcranNV = 0x45435200;
inline constexpr std::size_t gpusMaxNV = 64;

// The first GPU's handle since the latest driver reset.
std::uintptr_t baseGPUNV(const json& carte);

using TraitementNV = std::int32_t (*)(json& carte, const MotsNvidia& mots);

// Driver settings (DRS).
std::int32_t creerSessionNV(json& carte, const MotsNvidia& mots);
std::int32_t chargerReglagesNV(json& carte, const MotsNvidia& mots);
std::int32_t profilDeBaseNV(json& carte, const MotsNvidia& mots);
std::int32_t lireReglageNV(json& carte, const MotsNvidia& mots);
std::int32_t ecrireReglageNV(json& carte, const MotsNvidia& mots);
std::int32_t supprimerReglageNV(json& carte, const MotsNvidia& mots);
std::int32_t enregistrerReglagesNV(json& carte, const MotsNvidia& mots);
std::int32_t detruireSessionNV(json& carte, const MotsNvidia& mots);

// The card: enumeration, name, performance states, utilisation.
bool gpuValideNV(const json& carte, std::uintptr_t gpu);
std::int32_t listerGPUNV(json& carte, const MotsNvidia& mots);
std::int32_t nomGPUNV(json& carte, const MotsNvidia& mots);
std::int32_t lirePstatesNV(json& carte, const MotsNvidia& mots);
std::int32_t ecrirePstatesNV(json& carte, const MotsNvidia& mots);
std::int32_t utilisationNV(json& carte, const MotsNvidia& mots);

// Coolers and temperature.
std::int32_t etatVentilateursNV(json& carte, const MotsNvidia& mots);
std::int32_t lireVentilateursNV(json& carte, const MotsNvidia& mots);
std::int32_t regleVentilateursNV(json& carte, const MotsNvidia& mots);
std::int32_t lireThermiqueNV(json& carte, const MotsNvidia& mots);

// Displays and their digital vibrance.
std::int32_t ecranNV(json& carte, const MotsNvidia& mots);
std::int32_t lireVibranceNV(json& carte, const MotsNvidia& mots);
std::int32_t regleVibranceNV(json& carte, const MotsNvidia& mots);
