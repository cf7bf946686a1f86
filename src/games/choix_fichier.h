#pragma once
// Choosing a game's executable by hand.
#include <string>

// The open-file dialog for one "*.exe"; `titre` and `libelle` come translated. Empty when
// cancelled.
std::string choisirFichier(const std::string& titre, const std::string& libelle);
