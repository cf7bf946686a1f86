#pragma once
// The fan watch joined to the window, and the user's choice of fan mode. Interface thread.
#include <string>

// Starts the watch, never in development builds. After each pass the VENTILATEUR tab is
// repainted if it was on screen.
void demarrerVentilo();
// At start: the watch when a mode is stored; otherwise, after a run that ended without a full
// close, coolers it left manual are handed back to the driver on a worker.
void reprendreVentilo(bool finPropre);
// The tab was drawn in this frame.
void ongletVentiloDessine();
// Stores the mode with the current fixed speed; the watch's next pass follows it.
void choisirModeVentilo(const std::string& mode);
// The slider, shown in the fixed mode: each step of a drag sets the watch's speed, and its
// release keeps it in the data file, on a worker.
void choisirVitesseFixe(int pourcent);
void garderVitesseFixe(int pourcent);
// Stops the watch, waiting for its pass, and hands the fans back to the driver.
void rendreVentilo();
