#pragma once
// Starting with Windows: the logon task checked at start, and the tools page's switch.

// At start, on a plain worker: the task written when the wish allows it, its error ignored.
void initDemarrage();
// The switch: writes the wish, then the task written or removed at once, on a task.
void basculerDemarrageWindows();
