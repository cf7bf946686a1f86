#pragma once
// Choosing a game's executable by hand.
#include <optional>
#include <string>
#include <vector>

// Each text followed by a NUL, then one more NUL: the filter list file dialogs take. None when
// a text holds a NUL itself.
std::optional<std::string> listeDoubleNul(const std::vector<std::string>& textes);
// The open-file dialog for one "*.exe"; `titre` and `libelle` come translated. Empty when
// cancelled.
std::string choisirFichier(const std::string& titre, const std::string& libelle);
