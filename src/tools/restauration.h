#pragma once
// Windows restore points: creating one named after the program, listing, going back.
#include "plateforme/resultat.h"

#include <string>
#include <vector>

struct PointRestauration {
    int Numero = 0;
    std::string Description;
    std::string Date;  // "dd/MM/yyyy HH:mm", local time
};

// Lifts Windows' once-a-day limit for the duration, and always puts it back.
Statut creerPointRestauration();
// Newest first; empty when the listing fails.
std::vector<PointRestauration> listerPoints();
// The lines of the listing script: "number|date|description", anything else dropped.
std::vector<PointRestauration> lirePoints(const std::string& sortie);
// Windows restarts the PC by itself once it has accepted.
Statut restaurerPoint(int numero);
