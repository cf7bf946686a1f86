#pragma once
// The power plans of the demo PC the tests switch between, and a parameter they change.
#include <string>

inline const std::string planEquilibre = "381b4222-f694-41f0-9685-ff5bb260df2e";
inline const std::string planEconomie = "a1841308-3541-4fab-bc81-f71556f20b4a";
inline const std::string procMin = "893dee8e-2bef-41e0-89c6-b55d0929964c";
