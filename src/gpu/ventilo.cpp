#include "gpu/ventilo.h"

#include "gpu/enregistrement_nv.h"
#include "gpu/nvapi.h"

#include <algorithm>

namespace {
constexpr std::uint32_t ventilateursMax = 32;

// NV_GPU_CLIENT_FAN_COOLERS_STATUS, version 1.
constexpr std::uint32_t tailleEtatVentilos = 1704;
std::size_t positionEtatVentilo(std::size_t i) { return 40 + 52 * i; }

// NV_GPU_CLIENT_FAN_COOLERS_CONTROL, version 1.
constexpr std::uint32_t tailleControle = 1452;
constexpr std::size_t positionNombreControle = 8;
std::size_t positionControle(std::size_t i) { return 44 + 44 * i; }

// NV_GPU_THERMAL_SETTINGS, version 2; sensor index 15 asks for every sensor.
constexpr std::uint32_t tailleThermique = 68;
constexpr std::uintptr_t tousLesCapteurs = 15;

bool nombreValide(std::uint32_t n) { return n > 0 && n <= ventilateursMax; }

int temperature(std::uintptr_t gpu) {
    enregistrementNV t(tailleThermique, 2);
    if (nvAppel(fnNV::lireThermique, gpu, tousLesCapteurs, t.adresse()) != 0) return 0;
    return t.mot(4) >= 1 ? t.entier(20) : 0;
}

Resultat<enregistrementNV> lireControle(std::uintptr_t gpu) {
    enregistrementNV c(tailleControle, 1);
    if (nvAppel(fnNV::lireVentilateurs, gpu, c.adresse()) != 0) {
        return Erreur{"le pilote NVIDIA ne permet pas de régler les ventilateurs"};
    }
    if (!nombreValide(c.mot(positionNombreControle))) return Erreur{aucunVentilateur};
    return c;
}
}  // namespace

etatVentilo lireVentilo(std::uintptr_t gpu) {
    etatVentilo e;
    enregistrementNV s(tailleEtatVentilos, 1);
    if (nvAppel(fnNV::etatVentilateurs, gpu, s.adresse()) != 0) {
        e.erreur = "contrôle des ventilateurs non disponible sur cette carte graphique";
        return e;
    }
    const auto nombre = s.mot(4);
    if (!nombreValide(nombre)) {
        e.erreur = aucunVentilateur;
        return e;
    }
    e.nb = static_cast<int>(nombre);
    for (std::size_t i = 0; i < nombre; ++i) {
        const auto p = positionEtatVentilo(i);
        e.rpm.push_back(s.entier(p + 4));
        e.niveauMin = std::max(e.niveauMin, s.entier(p + 8));
        e.niveauMax = std::min(e.niveauMax, s.entier(p + 12));
        e.niveau.push_back(s.entier(p + 16));
    }
    e.temperature = temperature(gpu);
    e.ok = true;
    return e;
}

Statut reglerVentilo(std::uintptr_t gpu, bool manuel, int niveau) {
    auto c = lireControle(gpu);
    if (!c) return c.erreur();
    const auto nombre = c->mot(positionNombreControle);
    for (std::size_t i = 0; i < nombre; ++i) {
        const auto p = positionControle(i);
        c->ecrireEntier(p + 4, manuel ? std::clamp(niveau, 0, 100) : 0);
        c->ecrire(p + 8, manuel ? 1 : 0);
    }
    if (nvAppel(fnNV::regleVentilateurs, gpu, c->adresse()) != 0) {
        return echec("le pilote NVIDIA a refusé le réglage des ventilateurs");
    }
    return {};
}

bool ventilateursEnManuel(std::uintptr_t gpu) {
    const auto c = lireControle(gpu);
    if (!c) return false;
    for (std::size_t i = 0; i < c->mot(positionNombreControle); ++i) {
        if (c->mot(positionControle(i) + 8) == 1) return true;
    }
    return false;
}
