#include "games/jeu.h"

#include "core/chemin_windows.h"

std::string Jeu::exe() const { return cleChemin(nomFichier(Chemin)); }
