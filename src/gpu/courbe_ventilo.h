#pragma once
// Fan curves: the fan level the card gets at a temperature, in each curve mode.
#include <string>
#include <vector>

struct pointCourbe {
    int temperature;  // °C
    int niveau;       // %
};
using courbeVentilo = std::vector<pointCourbe>;

// Integer interpolation between the points around the temperature; the first level below the
// first point, the last one above the last.
int niveauCourbe(const courbeVentilo& points, int temperature);
// Null for a mode without a curve: automatic, fixed speed, or an unknown word.
const courbeVentilo* courbeDuMode(const std::string& mode);
