#include "settings/lecture_etats.h"

namespace {
thread_local lectureEtats* courante = nullptr;
}  // namespace

lectureEtats::lectureEtats() : englobante_(courante) { courante = this; }

lectureEtats::~lectureEtats() { courante = englobante_; }

lectureEtats* lectureEtats::enCours() { return courante; }

const instantaneAlim& lectureEtats::alimentation() {
    if (!alimentation_) alimentation_ = lireInstantaneAlim();
    return *alimentation_;
}
