#pragma once
// Merging one entry into a list value that other programs share: the rest stays as it was.
#include "settings/registre.h"

#include <optional>
#include <string>

// "k1=v1;k2=v2;": the entry `cle` takes `valeur` in its place, or is appended.
std::string fusionTexteCle(const std::optional<std::string>& actuel, const std::string& cle,
                           const std::string& valeur);
// "~ FLAG1 FLAG2": `drapeau` moves to the end, once.
std::string fusionTexteDrapeau(const std::optional<std::string>& actuel,
                               const std::string& drapeau);

// The same on the value as the registry holds it now (unreadable counts as absent).
valeurReg fusionnerCle(const std::string& root, const std::string& path, const std::string& name,
                       const std::string& cle, const std::string& valeur);
valeurReg fusionnerDrapeau(const std::string& root, const std::string& path,
                           const std::string& name, const std::string& drapeau);
