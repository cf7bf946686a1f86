#pragma once
// Whether the power settings keep the processor from boosting. Workers only: runs powercfg.
bool planBrideCPU();
