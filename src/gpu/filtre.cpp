#include "gpu/filtre.h"

#include "core/donnees.h"
#include "gpu/nvapi.h"
#include "plateforme/plateforme.h"
#include "settings/sauvegarde_lue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace {
constexpr std::uint32_t ecransMax = 16;
constexpr std::uint32_t versionDVC = 16 | 1u << 16;
constexpr std::uint32_t attacheAuBureau = 1;
constexpr std::uint32_t entreeMax = 65535;

// What the displays had before the first filter: ramps by device name, vibrance levels by
// the NVIDIA display's place (none where it could not be read).
struct sauvegardeFiltre {
    std::map<std::string, RampeGamma> Rampes;
    std::vector<std::optional<std::uint32_t>> Vibrances;
};

void to_json(json& j, const sauvegardeFiltre& s) {
    j = {{"rampes", json::object()}, {"vibrances", json::array()}};
    for (const auto& [ecran, rampe] : s.Rampes) j["rampes"][ecran] = rampe;
    for (const auto& v : s.Vibrances) j["vibrances"].push_back(v ? json(*v) : json());
}

void from_json(const json& j, sauvegardeFiltre& s) {
    const champsSauvegarde champs(j);
    for (const auto& [ecran, entrees] : champs.objet("rampes").items()) {
        exiger(entrees.is_array() && entrees.size() == RampeGamma{}.size());
        RampeGamma rampe{};
        for (std::size_t i = 0; i < rampe.size(); ++i) {
            const auto v = entier32(entrees[i]);
            exiger(v && *v <= entreeMax);
            rampe[i] = static_cast<std::uint16_t>(*v);
        }
        s.Rampes[ecran] = rampe;
    }
    const auto& vibrances = champs.objet("vibrances");
    exiger(vibrances.is_array() && vibrances.size() <= ecransMax);
    for (const auto& v : vibrances) {
        if (v.is_null()) {
            s.Vibrances.emplace_back();
            continue;
        }
        const auto niveau = entier32(v);
        exiger(niveau.has_value());
        s.Vibrances.push_back(niveau);
    }
}

// A level from the data file or a factor is brought within what the display takes.
bool reglerVibrance(std::uintptr_t ecran, const niveauDVC& dvc, std::int64_t niveau) {
    const auto borne = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(niveau, dvc.minimum, std::max(dvc.minimum, dvc.maximum)));
    return nvAppel(fnNV::regleVibrance, ecran, std::uintptr_t{0}, std::uintptr_t{borne}) == 0;
}

// Every display that took its ramp counts; the others are skipped.
bool ecrireRampes(const std::function<RampeGamma(const std::string&)>& rampeDe) {
    bool une = false;
    for (const auto& ecran : ecransWindows()) {
        une = plateforme().ecrans->ecrireRampe(ecran, rampeDe(ecran)) || une;
    }
    return une;
}

// False when what the displays have could not be kept: then nothing may change them.
bool garderEtatDesEcrans() {
    if (aSauvegarde(idSauvegardeFiltre)) return true;
    sauvegardeFiltre s;
    for (const auto& ecran : ecransWindows()) {
        if (const auto rampe = plateforme().ecrans->lireRampe(ecran)) s.Rampes[ecran] = *rampe;
    }
    for (const auto ecran : ecransNV()) {
        const auto dvc = lireDVC(ecran);
        s.Vibrances.push_back(dvc.ok ? std::optional(dvc.courant) : std::nullopt);
    }
    return !sauvegarder(idSauvegardeFiltre, s);
}
}  // namespace

std::vector<std::uintptr_t> ecransNV() {
    std::vector<std::uintptr_t> ecrans;
    if (!nvidiaDispo()) return ecrans;
    for (std::uint32_t i = 0; i < ecransMax; ++i) {
        std::uintptr_t ecran = 0;
        if (nvAppel(fnNV::ecranNV, std::uintptr_t{i}, &ecran) != 0) break;
        ecrans.push_back(ecran);
    }
    return ecrans;
}

niveauDVC lireDVC(std::uintptr_t ecran) {
    std::array<std::uint32_t, 4> enregistrement{versionDVC, 0, 0, 0};
    if (nvAppel(fnNV::lireVibrance, ecran, std::uintptr_t{0}, enregistrement.data()) != 0) {
        return {};
    }
    return {enregistrement[1], enregistrement[2], enregistrement[3], true};
}

bool appliquerVibrance(double facteur) {
    bool un = false;
    for (const auto ecran : ecransNV()) {
        const auto dvc = lireDVC(ecran);
        if (!dvc.ok || dvc.maximum == 0) continue;
        un = reglerVibrance(ecran, dvc, std::llround(dvc.maximum * facteur)) || un;
    }
    return un;
}

std::vector<std::string> ecransWindows() {
    std::vector<std::string> noms;
    for (std::uint32_t i = 0; i < ecransMax; ++i) {
        const auto p = plateforme().ecrans->peripherique(i);
        if (!p) break;
        if (p->drapeaux & attacheAuBureau) noms.push_back(p->nom);
    }
    return noms;
}

RampeGamma rampeDuFiltre(const filtreCouleur& f) {
    std::array<std::uint16_t, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double x = static_cast<double>(i) / 255;
        double v = (std::pow(x, 1 / f.gamma) - 0.5) * f.contraste + 0.5 + f.luminosite;
        v = std::clamp(v, 0.0, 1.0);
        if (i == 0 && f.luminosite <= 0) v = 0;
        table[i] = static_cast<std::uint16_t>(std::lround(v * entreeMax));
    }
    RampeGamma rampe{};
    for (std::size_t i = 0; i < rampe.size(); ++i) rampe[i] = table[i % table.size()];
    return rampe;
}

bool appliquerRampe(const filtreCouleur& filtre) {
    const auto rampe = rampeDuFiltre(filtre);
    return ecrireRampes([&](const std::string&) { return rampe; });
}

bool appliquerFiltre(const filtreCouleur& filtre) {
    if (!filtre.id.empty() && !garderEtatDesEcrans()) return false;
    const bool vibrance = appliquerVibrance(filtre.vibrance);
    const bool rampe = appliquerRampe(filtre);
    return vibrance || rampe;
}

void retirerFiltre() {
    sauvegardeFiltre s;
    // A backup that does not decode is no guide: the neutral filter is.
    if (!lireSauvegarde(idSauvegardeFiltre, s)) s = {};
    const auto neutre = rampeDuFiltre(filtreNeutre);
    ecrireRampes([&](const std::string& ecran) {
        const auto r = s.Rampes.find(ecran);
        return r == s.Rampes.end() ? neutre : r->second;
    });
    const auto ecrans = ecransNV();
    for (std::size_t i = 0; i < ecrans.size(); ++i) {
        const auto dvc = lireDVC(ecrans[i]);
        if (!dvc.ok || dvc.maximum == 0) continue;
        const auto avant = i < s.Vibrances.size() ? s.Vibrances[i] : std::nullopt;
        reglerVibrance(ecrans[i], dvc, avant.value_or(dvc.minimum));
    }
    supprimerSauvegarde(idSauvegardeFiltre);
}
