#pragma once
// The memory card's action. Interface thread.

// Empties the standby list behind the busy overlay and toasts what it freed.
void libererRAM();
