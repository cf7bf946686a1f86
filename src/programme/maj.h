#pragma once
// The updater's life in the program: the watch, the install button and the handover.
#include "lifecycle/info_maj.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Owned by the interface thread; only `recus` is written by the download's worker.
struct etatMaj {
    std::optional<infoMaj> connue;
    std::string etat;  // "", "telechargement", "installation" or "erreur"
    std::string erreur;
    std::atomic<std::int64_t> recus{0};
};
etatMaj& majUI();

// The old-file clean-up, then a worker that asks "/version" at once and every 60 s until an
// update may be offered; the whole window then shows the update screen for the rest of the run.
void surveillerMaj();
// On a worker: removes a new file a crash left, then tries up to 20 times, 1 s apart, to
// delete the previous executable (path + ".old") the last update left.
void nettoyerAncienExe();
// The same on the calling thread.
void retirerAncienExe();
// One "/version" call: the update when it may be offered.
std::optional<infoMaj> demanderMaj();
// Made known on the interface thread: the update screen from then on.
void annoncerMaj(const infoMaj& info);
// Stops the watch and waits for its workers; the known update is forgotten. The end of a
// test, since the process's own end needs none of it.
void arreterMaj();
// The install button: one download at a time.
void installerMaj();
// The full close, the single-instance lock let go, the new executable started, then the end
// of this process. When it cannot start, a message box tells the user to start it, then the
// end all the same.
void relancer();
// How the process ends after the handover; tests replace it.
extern std::function<void(int)> finProcessusMaj;
