#include "gpu/gpuoc.h"

#include "gpu/carte_nv.h"
#include "gpu/enregistrement_nv.h"
#include "gpu/nvapi.h"
#include "settings/sauvegarde_lue.h"

#include <algorithm>
#include <array>

namespace {
const char* const sansOC = "le pilote NVIDIA ne permet pas l'overclock sur cette carte";

// NV_GPU_PERF_PSTATES20_INFO: the forms the driver may accept, newest first.
struct formePstates {
    std::uint32_t taille;
    std::uint32_t version;
};
constexpr std::array<formePstates, 3> formes{{{7704, 3}, {7704, 2}, {7316, 1}}};

constexpr std::size_t positionNombreEtats = 8;
constexpr std::size_t positionNombreHorloges = 12;
constexpr std::size_t positionNombreTensions = 16;
constexpr std::uint32_t etatsMax = 16;
constexpr std::uint32_t horlogesMax = 8;
constexpr std::size_t tailleEtat = 456;
constexpr std::size_t tailleHorloge = 44;
constexpr std::uint32_t domaineCoeur = 0;
constexpr std::uint32_t domaineMemoire = 4;
constexpr std::int32_t kHzParMHz = 1000;

std::size_t positionEtat(std::size_t p) { return 20 + tailleEtat * p; }
std::size_t positionHorloge(std::size_t p, std::size_t c) {
    return positionEtat(p) + 8 + tailleHorloge * c;
}

void lireHorloge(const enregistrementNV& r, std::size_t position, infoOC& info) {
    const auto domaine = r.mot(position);
    const auto type = r.mot(position + 4);
    const auto offset = r.entier(position + 12) / kHzParMHz;
    const auto minimum = r.entier(position + 16) / kHzParMHz;
    const auto maximum = r.entier(position + 20) / kHzParMHz;
    if (domaine == domaineCoeur) {
        info.Coeur = offset;
        info.CoeurMin = minimum;
        info.CoeurMax = maximum;
        info.typeCoeur = type;
        info.coeurOK = maximum > 0;
    } else if (domaine == domaineMemoire) {
        info.Memoire = offset;
        info.MemMin = minimum;
        info.MemMax = maximum;
        info.typeMem = type;
        info.memoireOK = maximum > 0;
    }
}

void lireP0(const enregistrementNV& r, infoOC& info) {
    const auto etats = std::min(r.mot(positionNombreEtats), etatsMax);
    const auto horloges = std::min(r.mot(positionNombreHorloges), horlogesMax);
    for (std::uint32_t p = 0; p < etats; ++p) {
        if (r.mot(positionEtat(p)) != 0) continue;
        for (std::uint32_t c = 0; c < horloges; ++c) lireHorloge(r, positionHorloge(p, c), info);
    }
}

// Not std::clamp: a card reporting its minimum above its maximum must not be undefined.
std::int32_t borner(std::int32_t valeur, std::int32_t minimum, std::int32_t maximum) {
    return std::max(minimum, std::min(valeur, maximum));
}

struct carteLue {
    std::uintptr_t gpu = 0;
    infoOC info;
};

Resultat<carteLue> lirePremierGPU() {
    auto gpu = premierGPU();
    if (!gpu) return gpu.erreur();
    auto lu = lireOC(*gpu);
    if (lu.erreur) return *lu.erreur;
    return carteLue{*gpu, lu.info};
}
}  // namespace

lectureOC lireOC(std::uintptr_t gpu) {
    for (const auto& forme : formes) {
        enregistrementNV r(forme.taille, forme.version);
        if (nvAppel(fnNV::lirePstates, gpu, r.adresse()) != 0) continue;
        lectureOC lu;
        lireP0(r, lu.info);
        lu.info.version = forme.version;
        lu.info.taille = forme.taille;
        if (!lu.info.coeurOK && !lu.info.memoireOK) lu.erreur = Erreur{sansOC};
        return lu;
    }
    return {{}, Erreur{sansOC}};
}

Statut ecrireOC(std::uintptr_t gpu, std::int32_t coeur, std::int32_t memoire, const infoOC& info) {
    enregistrementNV r(info.taille, info.version);
    r.ecrire(positionNombreEtats, 1);
    std::uint32_t horloges = 0;
    const auto entree = [&](std::uint32_t domaine, std::uint32_t type, std::int32_t offset) {
        const auto position = positionHorloge(0, horloges++);
        r.ecrire(position, domaine);
        r.ecrire(position + 4, type);
        r.ecrireEntier(position + 12, offset * kHzParMHz);
    };
    if (info.coeurOK) {
        entree(domaineCoeur, info.typeCoeur, borner(coeur, info.CoeurMin, info.CoeurMax));
    }
    if (info.memoireOK) {
        entree(domaineMemoire, info.typeMem, borner(memoire, info.MemMin, info.MemMax));
    }
    r.ecrire(positionNombreHorloges, horloges);
    r.ecrire(positionNombreTensions, 0);
    if (nvAppel(fnNV::ecrirePstates, gpu, r.adresse()) != 0) {
        return echec("le pilote NVIDIA a refusé l'overclock");
    }
    return {};
}

Statut appliquerOC(std::int32_t coeur, std::int32_t memoire) {
    auto carte = lirePremierGPU();
    if (!carte) return carte.erreur();
    if (!aSauvegarde(cleOC)) {
        const sauvegardeOC avant{carte->info.Coeur, carte->info.Memoire};
        if (auto e = sauvegarder(cleOC, avant)) return e;
    }
    return ecrireOC(carte->gpu, coeur, memoire, carte->info);
}

Statut annulerOC() {
    const auto lu = lireSauvegardeVerifiee<sauvegardeOC>(cleOC);
    if (!lu) return lu.erreur();
    if (!*lu) return {};
    const auto& avant = **lu;
    auto carte = lirePremierGPU();
    if (!carte) return carte.erreur();
    if (auto e = ecrireOC(carte->gpu, avant.Coeur, avant.Memoire, carte->info)) return e;
    supprimerSauvegarde(cleOC);
    return {};
}

namespace {
// After the undo: whatever the backup held, "off" means no offset at all.
Statut remettreAZero() {
    if (aSauvegarde(cleOC)) return {};
    auto carte = lirePremierGPU();
    if (!carte || (carte->info.Coeur == 0 && carte->info.Memoire == 0)) return {};
    return ecrireOC(carte->gpu, 0, 0, carte->info);
}
}  // namespace

Statut reglerOC(std::int32_t coeur, std::int32_t memoire) {
    if (coeur != 0 || memoire != 0) {
        if (auto e = appliquerOC(coeur, memoire)) return e;
        memoriserOC(sauvegardeOC{coeur, memoire});
        return {};
    }
    if (auto e = annulerOC()) return e;
    if (auto e = remettreAZero()) return e;
    memoriserOC(std::nullopt);
    return {};
}

carteOC lireCarteOC() {
    auto gpu = premierGPU();
    if (!gpu) return {{}, {}, gpu.erreur()};
    auto lu = lireOC(*gpu);
    return {lu.info, nomGPU(*gpu), lu.erreur};
}
