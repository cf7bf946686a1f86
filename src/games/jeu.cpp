#include "games/jeu.h"

#include "games/chemin_windows.h"

std::string Jeu::exe() const { return cleChemin(nomFichier(Chemin)); }
