#pragma once
// Epic Games launcher manifests ("*.item", JSON).
#include <optional>
#include <string>
#include <string_view>

struct ManifesteEpic {
    std::string nom;
    std::string dossier;
    std::string executable;
};

// None for a text that is not a JSON object or lacks a launch executable; fields of another
// type count as empty.
std::optional<ManifesteEpic> lireManifesteEpic(std::string_view texte);
// The game's executable, inside its install folder only; Fortnite's launcher is replaced by
// its shipping client.
std::optional<std::string> executableEpic(const ManifesteEpic& manifeste);
