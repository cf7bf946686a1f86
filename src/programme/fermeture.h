#pragma once
// The end of the process: what the program changed for its own run goes back.
#include <chrono>

// After the message loop, and when Windows ends the session: game mode's priorities, the
// fans, the card's own offsets, a refresh rate still on trial, in that order; then the run
// counts as closed. The remembered overclock stays for the next start. Once called, no watch starts
// again and no worker waits for room in the interface queue. The steps run on a worker: past
// `delai` (a driver call that never returns) the close gives up waiting and answers false, and the
// run stays marked open for the next start to mend. Only the first call does anything; nothing in
// development builds.
bool fermetureComplete(std::chrono::milliseconds delai = std::chrono::seconds(8));
// The last act of a crash, on whatever thread crashed: fans this run set manual go back to the
// driver. The entry arms it for hardware faults (`armerSecoursFaute`).
void secoursPlantage();
// From now on an uncaught exception runs it on its way out, before whatever handler was there
// (the development builds' crash log).
void armerSecoursPlantage();
