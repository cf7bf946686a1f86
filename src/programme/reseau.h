#pragma once
// The network card's actions: the ping test and the DNS flush. Interface thread.
#include "tools/ping.h"

#include <vector>

// The latest test's results, shown by the network card.
extern std::vector<ResultatPing> resultatsPing;

// Reads the server field; a refused text never reaches the network.
void lancerPing();
void viderDNS();
