#pragma once
// The end of the process: what the program changed for its own run goes back.

// After the message loop, and when Windows ends the session: game mode's priorities, the
// fans, the card's own offsets, in that order; then the run counts as closed. The remembered
// overclock stays for the next start. Nothing in development builds.
void fermetureComplete();
// Before the updater ends the process at once: the fans cannot wait for the new copy. The
// offsets stay on the card and the run counts as closed, so the new copy takes them up.
void sortieMiseAJour();
// From now on an uncaught exception hands the fans back on its way out, before whatever
// handler was there (the development builds' crash log).
void armerSecoursPlantage();
