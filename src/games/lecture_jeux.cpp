#include "games/lecture_jeux.h"

#include "games/jeux.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> dernierNumeroLecture{0};
}

std::uint64_t numeroterLecture() { return ++dernierNumeroLecture; }

jeuxLus lireJeux() {
    jeuxLus lus;
    // Taken before reading: a reading that starts later sees what changed in between.
    lus.numero = numeroterLecture();
    lus.jeux = detecterJeux();
    lus.etats = etatJeux(lus.jeux);
    return lus;
}
