#include "interface/cadence.h"

namespace {
constexpr int frequenceParDefaut = 60;
// A compositor's wait ends at the display's refresh, give or take its jitter: ending a
// quarter of a frame early means it did not wait.
constexpr double avanceToleree = 0.25;
}  // namespace

double cadenceImages::periodeDe(int frequenceHz) {
    return 1.0 / (frequenceHz > 1 ? frequenceHz : frequenceParDefaut);
}

void cadenceImages::apresAttente(double t, bool reussie) {
    const double echeance = fin_ + periode_;
    const double marge = reussie ? avanceToleree * periode_ : 0;
    fin_ = fin_ >= 0 && t < echeance - marge ? echeance : t;
}

double cadenceImages::reste(double t) const { return fin_ > t ? fin_ - t : 0; }
