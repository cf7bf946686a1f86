#pragma once
// Background work behind the busy overlay, and the hand-off of closures to the interface
// thread through its queue.
#include "interface/dessin.h"

#include <chrono>
#include <functional>
#include <string>

// What a task's work hands back: a step to run on the interface thread, or none.
using etapeResultat = std::function<void()>;

// How long a task may keep the busy overlay when its caller names no limit.
constexpr std::chrono::milliseconds delaiTache = std::chrono::minutes(20);

// Refused (false) while another task runs; the work then never runs. Past `delai` the task is
// abandoned: an error toast, the overlay gone, the window closable, and the work's result,
// should it come, dropped.
bool tache(const std::string& libelle, std::function<etapeResultat()> travail,
           std::chrono::milliseconds delai = delaiTache);
// Abandons the running task once its time is up; the tick and the close request call it.
void echeanceTache();
// A plain worker, without the busy overlay: its result step, when it gives one, reaches the
// interface thread through the queue; a crash in its work becomes the task's error toast.
void enArrierePlan(std::function<etapeResultat()> travail);
// The same, with `toujours` run on the interface thread when the work ends, however it ended
// (before its result step or its error toast): the place to clear an "in progress" flag.
void enArrierePlan(std::function<etapeResultat()> travail, std::function<void()> toujours);
void surUI(std::function<void()> fermeture);
// Workers only: blocks until the interface thread has run the closure. Once the program is
// closing, a closure that finds the queue full is dropped and neither waits.
void surUIAttendre(std::function<void()> fermeture);
// The window's wake-up message: runs every queued closure, then repaints.
void viderFileUI();
void dessinerOccupe(dessin& d);
// Its two layers: the dimming, the card and the text, which stay still, and the spinner.
void dessinerVoileOccupe(dessin& d);
void dessinerSablier(dessin& d);
