#include "gpu/session_nv.h"

#include "gpu/enregistrement_nv.h"
#include "gpu/nvapi.h"

#include <utility>

namespace {
// NVDRS_SETTING, version 1.
constexpr std::uint32_t tailleReglage = 12320;
constexpr std::size_t positionIdentifiant = 4100;
constexpr std::size_t positionType = 4104;
constexpr std::size_t positionValeur = 8220;
constexpr std::uint32_t typeMot32 = 0;
}  // namespace

sessionDRS::~sessionDRS() {
    if (session_ != 0) nvAppel(fnNV::detruireSession, session_);
}

sessionDRS::sessionDRS(sessionDRS&& autre) noexcept
    : session_(std::exchange(autre.session_, 0)), profil_(autre.profil_) {}

Resultat<sessionDRS> sessionNV() {
    if (!nvidiaDispo()) return Erreur{sansNvidia};
    std::uintptr_t poignee = 0;
    if (nvAppel(fnNV::creerSession, &poignee) != 0 || poignee == 0) {
        return Erreur{"impossible d'ouvrir les réglages du pilote NVIDIA"};
    }
    sessionDRS s(poignee);
    if (nvAppel(fnNV::chargerReglages, poignee) != 0 ||
        nvAppel(fnNV::profilDeBase, poignee, s.recevoirProfil()) != 0) {
        return Erreur{"impossible de lire les réglages du pilote NVIDIA"};
    }
    return s;
}

std::optional<std::uint32_t> lireReglageNV(const sessionDRS& s, std::uint32_t identifiant) {
    enregistrementNV reglage(tailleReglage, 1);
    if (nvAppel(fnNV::lireReglage, s.session(), s.profil(), identifiant, reglage.adresse()) != 0) {
        return std::nullopt;
    }
    return reglage.mot(positionValeur);
}

Statut ecrireReglageNV(const sessionDRS& s, std::uint32_t identifiant, std::uint32_t valeur) {
    enregistrementNV reglage(tailleReglage, 1);
    reglage.ecrire(positionIdentifiant, identifiant);
    reglage.ecrire(positionType, typeMot32);
    reglage.ecrire(positionValeur, valeur);
    if (nvAppel(fnNV::ecrireReglage, s.session(), s.profil(), reglage.adresse()) != 0) {
        return echec("le pilote NVIDIA a refusé le réglage");
    }
    return {};
}

bool supprimerReglageNV(const sessionDRS& s, std::uint32_t identifiant) {
    return nvAppel(fnNV::supprimerReglage, s.session(), s.profil(), identifiant) == 0;
}

Statut enregistrerNV(sessionDRS s) {
    if (nvAppel(fnNV::enregistrerReglages, s.session()) != 0) {
        return echec("impossible d'enregistrer le réglage NVIDIA");
    }
    return {};
}
