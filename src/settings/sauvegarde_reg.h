#pragma once
// The backup of one registry value, as found just before the first application.
#include "settings/registre.h"

#include <string>

struct sauvegardeReg {
    std::string Root;
    std::string Path;
    std::string Name;
    RegValue Valeur;
    // The highest key of Path that the first application created; empty when Path existed.
    std::string CleCreee = {};
};

void to_json(json& j, const sauvegardeReg& s);
// Refuses any root but "HKLM" and "HKCU": another text would silently mean the user's hive.
void from_json(const json& j, sauvegardeReg& s);
