#pragma once

#include <nlohmann/json.hpp>

// The data file's json type is compiled once, in json_externe.cpp, instead of in every source
// that uses it: with clang at -O0 that is a tenth to a quarter of such a source's compile
// time. GCC still compiles its inline members for inlining, so only clang builds use this.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;
