#pragma once
// The processor reasons as the user reads them, shared by the tests of the guard.
#include <string>

inline const std::string raisonX3D =
    "déconseillé sur ton Ryzen X3D : le jeu risquerait de tourner sur les cœurs sans cache 3D "
    "(grosse perte de FPS)";
inline const std::string raisonHybride =
    "déconseillé sur ton processeur Intel à cœurs P et E : Windows en a besoin pour placer le "
    "jeu sur les bons cœurs";
