#pragma once
// Background work behind the busy overlay, and the hand-off of closures to the interface
// thread through its queue.
#include "interface/dessin.h"

#include <functional>
#include <string>

// What a task's work hands back: a step to run on the interface thread, or none.
using etapeResultat = std::function<void()>;

// Refused (false) while another task runs; the work then never runs.
bool tache(const std::string& libelle, std::function<etapeResultat()> travail);
// A plain worker, without the busy overlay: its result step, when it gives one, reaches the
// interface thread through the queue; a crash in its work becomes the task's error toast.
void enArrierePlan(std::function<etapeResultat()> travail);
void surUI(std::function<void()> fermeture);
// Workers only: blocks until the interface thread has run the closure. Once the program is
// closing, a closure that finds the queue full is dropped and neither waits.
void surUIAttendre(std::function<void()> fermeture);
// The window's wake-up message: runs every queued closure, then repaints.
void viderFileUI();
void dessinerOccupe(dessin& d);
