#pragma once
// Every logical processor kept busy while a measure runs.
#include <chrono>
#include <functional>
#include <string>

// Runs `mesure` with one busy worker per logical processor beside it. The workers stop when
// it returns, and at `plafond` in any case, whatever the measure does meanwhile.
std::string sousChargeTousCoeurs(const std::function<std::string()>& mesure,
                                 std::chrono::milliseconds plafond);
