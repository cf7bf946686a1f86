#include "diagnostics/charge_cpu.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {
void tourner(const std::atomic<bool>& arret, std::chrono::steady_clock::time_point fin) {
    while (!arret.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < fin) {
        // Empty rounds the compiler may not drop.
        volatile int puits = 0;
        for (int i = 0; i < 100000; ++i) puits = i;
        static_cast<void>(puits);
    }
}
}  // namespace

std::string sousChargeTousCoeurs(const std::function<std::string()>& mesure,
                                 std::chrono::milliseconds plafond) {
    std::atomic<bool> arret{false};
    const auto fin = std::chrono::steady_clock::now() + plafond;
    std::vector<std::jthread> ouvriers;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < n; ++i) ouvriers.emplace_back([&arret, fin] { tourner(arret, fin); });
    struct arreter {
        std::atomic<bool>& drapeau;
        ~arreter() { drapeau = true; }
    } garde{arret};
    return mesure();
}
