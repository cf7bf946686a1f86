#pragma once
// The once-a-second refresh of the live figures, on the interface thread.
void chaqueSeconde();
// Stops the graphics card's worker, waiting for its reading, and forgets the card: the next
// tick starts afresh.
void oublierMesureGPU();
