#pragma once
// The restore points as the user handles them: the list shown, the creation on request, and
// going back to one after a confirmation. Interface thread.
#include "tools/restauration.h"

#include <vector>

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
