// Coolers under driver or manual control, and the GPU's temperature sensor.
#include "pilote_nvidia_interne.h"

#include <algorithm>
#include <vector>

namespace {
constexpr std::size_t ventilateursMax = 32;

// A cooler under manual control turns at its set level, otherwise at the driver's.
std::uint32_t niveau(const json& v) {
    return v.value("manuel", false) ? v.value("niveau", 0u) : v.value("niveauAuto", 0u);
}

json& ventilateurs(json& carte) {
    auto& liste = carte["ventilateurs"];
    if (!liste.is_array()) liste = json::array();
    return liste;
}

// Each read takes the next temperature of the script ("scriptTemperature"), which then stays.
int temperatureSuivante(json& carte) {
    const auto script = carte.find("scriptTemperature");
    if (script != carte.end() && script->is_array() && !script->empty()) {
        carte["temperature"] = script->front();
        script->erase(script->begin());
    }
    return carte.value("temperature", 0);
}

json* ventilateurDIdentifiant(json& liste, std::uint32_t identifiant) {
    for (auto& v : liste) {
        if (v.value("id", 0u) == identifiant) return &v;
    }
    return nullptr;
}
}  // namespace

// Cooler status, version 1: the count, then 52 bytes per cooler from offset 40.
std::int32_t etatVentilateursNV(json& carte, const MotsNvidia& mots) {
    if (!gpuValideNV(carte, mots[0])) return statutNV::poigneeInvalide;
    const auto enregistrement = mots[1];
    if (!versionNV(enregistrement, 1704, 1)) return statutNV::versionIncompatible;
    const auto& liste = ventilateurs(carte);
    ecrireMotNV(enregistrement, 4, static_cast<std::uint32_t>(liste.size()));
    for (std::size_t i = 0; i < std::min(liste.size(), ventilateursMax); ++i) {
        const auto& v = liste[i];
        const auto position = 40 + 52 * i;
        ecrireMotNV(enregistrement, position, v.value("id", 0u));
        ecrireMotNV(enregistrement, position + 4, niveau(v) * v.value("rpmMax", 0u) / 100);
        ecrireMotNV(enregistrement, position + 8, v.value("min", 0u));
        ecrireMotNV(enregistrement, position + 12, v.value("max", 100u));
        ecrireMotNV(enregistrement, position + 16, niveau(v));
    }
    return statutNV::ok;
}

// Cooler control, version 1: the count at 8, then 44 bytes per cooler from offset 44.
std::int32_t lireVentilateursNV(json& carte, const MotsNvidia& mots) {
    if (!gpuValideNV(carte, mots[0])) return statutNV::poigneeInvalide;
    const auto enregistrement = mots[1];
    if (!versionNV(enregistrement, 1452, 1)) return statutNV::versionIncompatible;
    const auto& liste = ventilateurs(carte);
    ecrireMotNV(enregistrement, 8, static_cast<std::uint32_t>(liste.size()));
    for (std::size_t i = 0; i < std::min(liste.size(), ventilateursMax); ++i) {
        const auto& v = liste[i];
        const auto position = 44 + 44 * i;
        ecrireMotNV(enregistrement, position, v.value("id", 0u));
        ecrireMotNV(enregistrement, position + 4, niveau(v));
        ecrireMotNV(enregistrement, position + 8, v.value("manuel", false) ? 1 : 0);
    }
    return statutNV::ok;
}

// All or nothing: an unknown cooler, a level above 100 or an unknown mode refuses the record.
std::int32_t regleVentilateursNV(json& carte, const MotsNvidia& mots) {
    if (!gpuValideNV(carte, mots[0])) return statutNV::poigneeInvalide;
    const auto enregistrement = mots[1];
    if (!versionNV(enregistrement, 1452, 1)) return statutNV::versionIncompatible;
    auto liste = ventilateurs(carte);
    const auto nombre = lireMotNV(enregistrement, 8);
    if (nombre > ventilateursMax) return statutNV::argumentInvalide;
    for (std::size_t i = 0; i < nombre; ++i) {
        const auto position = 44 + 44 * i;
        auto* v = ventilateurDIdentifiant(liste, lireMotNV(enregistrement, position));
        const auto niveauDemande = lireMotNV(enregistrement, position + 4);
        const auto mode = lireMotNV(enregistrement, position + 8);
        if (!v || niveauDemande > 100 || mode > 1) return statutNV::argumentInvalide;
        (*v)["manuel"] = mode == 1;
        if (mode == 1) (*v)["niveau"] = niveauDemande;
    }
    carte["ventilateurs"] = std::move(liste);
    return statutNV::ok;
}

// Thermal settings, version 2: one sensor, the GPU's own; index 15 asks for all of them.
std::int32_t lireThermiqueNV(json& carte, const MotsNvidia& mots) {
    if (!gpuValideNV(carte, mots[0])) return statutNV::poigneeInvalide;
    const auto enregistrement = mots[2];
    if (!versionNV(enregistrement, 68, 2)) return statutNV::versionIncompatible;
    if (mots[1] != 0 && mots[1] != 15) return statutNV::argumentInvalide;
    ecrireMotNV(enregistrement, 4, 1);
    ecrireMotNV(enregistrement, 8, 1);  // controller: the GPU's internal sensor
    ecrireEntierNV(enregistrement, 12, 0);
    ecrireEntierNV(enregistrement, 16, 127);
    ecrireEntierNV(enregistrement, 20, temperatureSuivante(carte));
    ecrireMotNV(enregistrement, 24, 1);  // target: the GPU
    return statutNV::ok;
}
