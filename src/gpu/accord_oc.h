#pragma once
// The consent the user types once before the overclock settings are shown.
#include <string_view>

bool accordOCDonne();
// The typed word, white space around it aside, is "overclock" in any letter case.
bool motAccordOK(std::string_view texte);
// Stores the time of the consent in the data file.
void enregistrerAccordOC();
