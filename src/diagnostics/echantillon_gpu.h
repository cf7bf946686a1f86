#pragma once
// The graphics card's load read on a worker of its own, so that a slow or hung driver never
// holds the interface thread: the tick takes what the worker published and asks for the next.
#include "diagnostics/utilisation_gpu.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

class EchantillonneurGPU {
  public:
    EchantillonneurGPU() = default;
    // Waits for a reading in progress.
    ~EchantillonneurGPU();
    EchantillonneurGPU(const EchantillonneurGPU&) = delete;
    EchantillonneurGPU& operator=(const EchantillonneurGPU&) = delete;

    // The percent read for the previous request, none when unavailable or not read yet; then
    // asks for the next. The worker starts at the first call and sleeps between requests, so
    // nothing runs while no tick asks.
    std::optional<double> releve();

  private:
    void boucle();

    std::mutex verrou_;
    std::condition_variable reveil_;
    bool arret_ = false;
    std::uint64_t demandes_ = 0;
    std::uint64_t servies_ = 0;
    std::optional<double> lecture_;
    memoireGPU memoire_;  // the worker's alone
    std::thread fil_;
};
