#pragma once
// A whole file as bytes.
#include <optional>
#include <string>

// None when the file cannot be opened or read; the path is UTF-8.
std::optional<std::string> lireFichier(const std::string& chemin);
