#include "interface/cadence.h"

#include <algorithm>

namespace {
constexpr int frequenceParDefaut = 60;
constexpr int frequencePartiesSeules = 30;
// A compositor's wait ends at the display's refresh, give or take its jitter: ending a
// quarter of a frame early means it did not wait.
constexpr double avanceToleree = 0.25;
}  // namespace

double cadenceImages::periodeDe(int frequenceHz, bool partiesSeules) {
    const int hz = frequenceHz > 1 ? frequenceHz : frequenceParDefaut;
    return 1.0 / (partiesSeules ? std::min(hz, frequencePartiesSeules) : hz);
}

void cadenceImages::apresAttente(double t, bool reussie) {
    const double echeance = fin_ + periode_;
    const double marge = reussie ? avanceToleree * periode_ : 0;
    fin_ = fin_ >= 0 && t < echeance - marge ? echeance : t;
}

double cadenceImages::reste(double t) const { return fin_ > t ? fin_ - t : 0; }
