#pragma once
#include <string_view>

// The marker every copy of the executable carries; another copy's build is read from it.
inline constexpr std::string_view marqueurBuild = "VELLUMTIDE-BUILD=0060;";

// The build number of the first "VELLUMTIDE-BUILD=dddd;" in the bytes, 0 when there is none.
int lireMarqueur(std::string_view octets);
