#pragma once
// One reading of every setting's state: while it lasts, on its own thread, what several
// settings would each ask the system is asked once, when the first of them needs it.
//
// The settings find it themselves, so it reaches the power settings inside groups and guards
// without them knowing; outside a reading each setting asks the system alone.
#include "settings/instantane_alim.h"

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

class lectureEtats {
  public:
    lectureEtats();
    ~lectureEtats();
    lectureEtats(const lectureEtats&) = delete;
    lectureEtats& operator=(const lectureEtats&) = delete;

    // The reading in progress on this thread; none outside a reading.
    static lectureEtats* enCours();

    const instantaneAlim& alimentation();

    // What the settings of an engine above would each ask, one value per type, made by
    // `faire` when first asked and kept until the reading ends.
    template <class T, class Faire>
    T& partage(Faire&& faire) {
        auto& place = partages_[std::type_index(typeid(T))];
        if (!place) place = std::make_shared<T>(faire());
        return *std::static_pointer_cast<T>(place);
    }

  private:
    std::optional<instantaneAlim> alimentation_;
    std::map<std::type_index, std::shared_ptr<void>> partages_;
    lectureEtats* englobante_;
};
