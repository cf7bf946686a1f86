#pragma once
// The single-instance lock, held for the run and handed over by an update.
// Waits up to `attenteMs` for a closing copy; false when another copy still runs.
bool prendreInstance(int attenteMs);
// From now on another copy may start and work on the data file.
void libererInstance();
