#pragma once
// The chat program's presence: one worker, started once, that shows the program as the
// user's activity through the chat program's local pipes. It never touches interface state
// and never reports a failure.
#include "plateforme/resultat.h"

#include <nlohmann/json.hpp>

// Starts the worker: a session, then a retry after the pause (15 s) while the program runs.
void lancerDiscord();
// On the interface thread after a language switch: the details again, and a refresh signal
// that never waits (one already pending is enough).
void majDiscord();
// Ends the worker and waits for it: at once between sessions, else within a frame's time limit.
void arreterDiscord();
// One connection's life: the first pipe that opens, the handshake, then the activity every
// 30 s or at a refresh signal. Ends on the first error, with it.
Statut sessionDiscord();
// The activity command, in the current language.
nlohmann::json activite();
