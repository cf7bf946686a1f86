#pragma once
// The graphics card's load, read from the first NVIDIA GPU.
#include <cstdint>
#include <optional>

struct LectureGPU {
    bool disponible = false;
    double pourcent = 0;
};

// What the readings keep for the run: the GPU's handle, whether a card was ever found, and
// whether there is no NVIDIA card at all, learnt once.
struct memoireGPU {
    std::optional<std::uintptr_t> gpu;
    bool vue = false;
    bool sansNvidia = false;
};

// Driver calls: a worker's work. A handle the driver no longer knows (after a driver reset)
// is looked up again; the reading is unavailable when that fails too.
LectureGPU utilisationGPU(memoireGPU& memoire);
