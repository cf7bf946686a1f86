#include "diagnostics/utilisation_gpu.h"

#include "gpu/carte_nv.h"
#include "gpu/nvapi.h"

#include <array>

namespace {
// NV_GPU_DYNAMIC_PSTATES_INFO_EX, version 1: eight domains of (presence, percent) from byte 8.
constexpr std::uint32_t versionUtilisation = 72 | 1u << 16;

std::optional<LectureGPU> lire(std::uintptr_t gpu) {
    std::array<std::uint32_t, 18> enregistrement{};
    enregistrement[0] = versionUtilisation;
    if (nvAppel(fnNV::utilisationGPU, gpu, enregistrement.data()) != 0) return std::nullopt;
    const bool moteurGraphique = (enregistrement[2] & 1) != 0;
    if (!moteurGraphique) return LectureGPU{};
    return LectureGPU{true, static_cast<double>(enregistrement[3])};
}
}  // namespace

LectureGPU utilisationGPU(memoireGPU& memoire) {
    if (memoire.sansNvidia) return {};
    for (int essai = 0; essai < 2; ++essai) {
        if (!memoire.gpu) {
            const auto gpu = premierGPU();
            if (!gpu) {
                // A card seen before may only be restarting with its driver, however many
                // readings that takes.
                memoire.sansNvidia = !memoire.vue;
                return {};
            }
            memoire.gpu = *gpu;
            memoire.vue = true;
        }
        if (const auto lecture = lire(*memoire.gpu)) return *lecture;
        memoire.gpu.reset();
    }
    return {};
}
