#pragma once
// The colour filter's reset at start: no filter outlives the run that set it.
void initFiltre();
