#pragma once
// Services that count the calls the program makes before passing them on.
#include "plateforme/plateforme.h"

#include <atomic>
#include <memory>

struct Compteurs {
    std::atomic<long> lectures{0};
    std::atomic<long> enumerations{0};
    std::atomic<long> ecritures{0};
    std::atomic<long> processus{0};
};

// The bundle with its registry and process services counted in `compteurs`.
Plateforme compter(Plateforme source, Compteurs& compteurs);
