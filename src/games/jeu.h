#pragma once
// A game as detection lists it.
#include <cstdint>
#include <string>

struct Jeu {
    std::string Nom;
    std::string Chemin;  // the main executable, with its case as found
    bool Perso = false;  // added by hand
    std::uint32_t AppID = 0;

    // The executable's lower-case file name: game mode and the priority setting key on it.
    std::string exe() const;
};
