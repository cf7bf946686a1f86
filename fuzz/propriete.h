#pragma once
// A property a fuzz target checks: when it does not hold, the input is reported as a crash,
// which libFuzzer saves.
#include <cstdio>
#include <cstdlib>
#include <string>

inline void exiger(bool tenue, const std::string& propriete) {
    if (tenue) return;
    std::fprintf(stderr, "propriété non tenue : %s\n", propriete.c_str());
    std::abort();
}
