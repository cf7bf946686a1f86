#pragma once
// The descriptive record a test gives a setting it builds: its ID, also as its name.
#include "settings/reglage.h"

#include <string>

inline InfoReglage infoEssai(const std::string& id) {
    InfoReglage i;
    i.ID = id;
    i.Nom = id;
    return i;
}
