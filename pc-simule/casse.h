#pragma once
// How the simulated registry compares names: without regard to case, like Windows.
#include <string>
#include <string_view>

// The name in UTF-16 upper case; names equal without regard to case give the same key, and
// comparing keys orders names as the registry editor lists them.
std::u16string cleSansCasse(std::string_view nom);
