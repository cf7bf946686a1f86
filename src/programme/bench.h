#pragma once
// The performance test's actions. Interface thread.

// Runs the test behind the busy overlay, stores the result and toasts the gain over the
// reference; refused while an analysis runs, whose load would skew the figures.
void testerPerformance();
// Makes the last result the reference.
void prendreReference();
