#pragma once
// The program's own PowerShell scripts, each filed under an identifier in the fixtures.
#include <optional>
#include <string>

// The identifier of the first recogniser that accepts the script; none for an unknown one.
std::optional<std::string> reconnaitreScript(const std::string& script);
