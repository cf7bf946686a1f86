#pragma once
// Starting with Windows: the logon task checked at start, and the tools page's switch.

// At start, on a worker of its own: the task written when the wish allows it, its error
// ignored.
void initDemarrage();
// Waits for that worker: it reads the PC, which must outlive it.
void attendreVerificationTache();
// The switch: writes the wish, then the task written or removed at once, on a task.
void basculerDemarrageWindows();
