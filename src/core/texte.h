#pragma once
// Small text helpers shared by every subsystem.
#include <string>
#include <string_view>

// Lower case, keeping only the ASCII letters a-z and digits: how names are compared.
std::string normaliser(std::string_view texte);
// The text with ASCII letters in lower case.
std::string minuscules(std::string_view texte);
// The text without surrounding white space.
std::string rogner(std::string_view texte);
// Equality without regard to letter case (ASCII letters).
bool egalSansCasse(std::string_view a, std::string_view b);
