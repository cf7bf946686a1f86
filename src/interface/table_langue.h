#pragma once
// The built-in translation table: French interface texts and their English, as two parallel
// lists. Every French literal the interface shows has a row; the English keeps the same
// placeholders in the same order.
#include <span>
#include <string_view>

std::span<const std::string_view> clesFrancaises();
std::span<const std::string_view> valeursAnglaises();
