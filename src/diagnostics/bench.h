#pragma once
// The performance test: how long a 1 ms timer sleep really lasts, and how many generator
// steps one core and all cores do. Background only: it takes about 6.3 seconds.
#include "core/donnees.h"
#include "plateforme/systeme.h"

#include <chrono>
#include <cstdint>
#include <vector>

struct latences {
    double moyenne = 0;  // milliseconds
    double pire = 0;     // the 99th percentile
};
// None gives zeros; otherwise the mean, and the sample at index floor(0.99 x count) once
// sorted.
latences statistiquesLatence(std::vector<double> echantillons);
// Sleeps of 1 ms for that long; a sleep still running at the end is not counted.
latences mesurerLatence(std::chrono::microseconds duree);

// xorshift64 steps in blocks of 20,000 until the first check past the end; the count, plus 1
// when the generator's state came to 0.
std::uint64_t travail(std::chrono::microseconds duree);

struct scoresCPU {
    double mono = 0;   // millions of steps per second
    double multi = 0;  // the same, summed over the logical processors
};
scoresCPU mesurerCPU();

// The whole test, dated to the local minute ("02/01/2006 15:04"); its number is given when it
// is stored.
ResultatBench lancerBench();
std::string dateBench(const DateLocale& date);

// The gain of `dernier` over `reference` in percent, positive when better; 0 when either is 0
// or less.
double gainBench(double reference, double dernier, bool plusBasMieux);
