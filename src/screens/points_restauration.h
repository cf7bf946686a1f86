#pragma once
// The restore points as the tools page shows them: the list card, the confirmation, and the
// creation on request. Interface thread.
#include "interface/dessin.h"
#include "tools/restauration.h"

struct listePoints {
    std::vector<PointRestauration> points;
    bool chargementLance = false;
    bool charge = false;
};
extern listePoints pointsAffiches;

// Reads the list on a worker; stored on the interface thread.
void chargerPoints();
void creerRestauration();
void demanderRestauration(const PointRestauration& point);
float cartePointsRestauration(dessin& d, float x, float y, float w);
