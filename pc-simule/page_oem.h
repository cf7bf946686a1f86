#pragma once
// The console's code page of a French Windows (850), in which console programs write to a
// pipe unless told otherwise: PowerShell among them, until a script sets its output to UTF-8.
#include <string>
#include <string_view>

// UTF-8 text as such a program writes it; what the code page lacks becomes "?".
std::string enPageOem(std::string_view utf8);
