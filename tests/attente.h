// Waits for what another thread publishes. The limit is by the clock and generous: a loaded
// machine under Wine can take seconds where an idle one takes microseconds.
#pragma once
#include <chrono>
#include <thread>

template <class Condition>
bool attendreQue(Condition condition, std::chrono::milliseconds limite = std::chrono::seconds(30)) {
    const auto fin = std::chrono::steady_clock::now() + limite;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= fin) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
