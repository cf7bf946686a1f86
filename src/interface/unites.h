#pragma once
// Sizes and durations as the pages show them, in the current language.
#include <chrono>
#include <cstdint>
#include <string>

// Ko below one mebibyte (whole), then Mo and Go with one decimal; KB, MB, GB in English.
std::string taille(std::uint64_t octets);
// Days and hours past a day, hours and minutes past an hour, minutes otherwise.
std::string duree(std::chrono::nanoseconds d);
