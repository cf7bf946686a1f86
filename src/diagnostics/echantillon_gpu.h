#pragma once
// The graphics card's load read on a worker of its own, so that a slow or hung driver never
// holds the interface thread: the tick takes what the worker published and asks for the next.
// The worker ends on its own once no tick has asked for a while (the window minimised, or a
// page without the figure), so it holds no thread through a game; the next request starts
// another.
#include "diagnostics/utilisation_gpu.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

class EchantillonneurGPU {
  public:
    explicit EchantillonneurGPU(std::chrono::milliseconds reposMax = std::chrono::seconds(5))
        : reposMax_(reposMax) {}
    // Waits for a reading in progress.
    ~EchantillonneurGPU();
    EchantillonneurGPU(const EchantillonneurGPU&) = delete;
    EchantillonneurGPU& operator=(const EchantillonneurGPU&) = delete;

    // The percent read for the previous request, none when unavailable or not read yet; then
    // asks for the next. The worker starts at a call that finds none, and sleeps between
    // requests.
    std::optional<double> releve();

    // Whether a worker is running now.
    bool actif();

  private:
    void boucle();

    const std::chrono::milliseconds reposMax_;
    std::mutex verrou_;
    std::condition_variable reveil_;
    bool arret_ = false;
    bool actif_ = false;
    std::uint64_t demandes_ = 0;
    std::uint64_t servies_ = 0;
    std::optional<double> lecture_;
    memoireGPU memoire_;  // the worker's alone
    std::thread fil_;
};
