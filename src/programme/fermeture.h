#pragma once
// The end of the process: what the program changed for its own run goes back.

// After the message loop, and when Windows ends the session: game mode's priorities, the
// fans, the card's own offsets, a refresh rate still on trial, in that order; then the run
// counts as closed. The remembered overclock stays for the next start. Nothing in
// development builds.
void fermetureComplete();
// From now on an uncaught exception hands the fans back on its way out, before whatever
// handler was there (the development builds' crash log).
void armerSecoursPlantage();
