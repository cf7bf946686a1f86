#pragma once
// The program's settings list: the catalogue, then the graphics-driver settings. Built once
// at start-up, then read by every thread without a lock.
#include "settings/catalogue.h"

#include <string>
#include <vector>

void construireReglages(listeReglages liste);
const listeReglages& reglages();

// The descriptions the pages show; replaced only on the interface thread.
extern std::vector<InfoReglage> infosAffichees;
// Set once the first load has filled them.
extern bool infosChargees;

// Every setting's description with its state; runs the settings' registry reads and tools,
// so only on a background worker.
std::vector<InfoReglage> lireInfos(const listeReglages& liste);
std::vector<InfoReglage> lireInfos();

// Puts back what the retired timer-resolution setting recorded: only its own location.
void nettoyerTimerGlobal();
