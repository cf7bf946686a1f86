#pragma once
// One reading of every setting's state: while it lasts, on its own thread, what several
// settings would each ask the system is asked once, when the first of them needs it.
//
// The settings find it themselves, so it reaches the power settings inside groups and guards
// without them knowing; outside a reading each setting asks the system alone.
#include "settings/instantane_alim.h"

#include <optional>

class lectureEtats {
  public:
    lectureEtats();
    ~lectureEtats();
    lectureEtats(const lectureEtats&) = delete;
    lectureEtats& operator=(const lectureEtats&) = delete;

    // The reading in progress on this thread; none outside a reading.
    static lectureEtats* enCours();

    const instantaneAlim& alimentation();

  private:
    std::optional<instantaneAlim> alimentation_;
    lectureEtats* englobante_;
};
