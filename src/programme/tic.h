#pragma once
// The once-a-second refresh of the live figures, on the interface thread.
void chaqueSeconde();
