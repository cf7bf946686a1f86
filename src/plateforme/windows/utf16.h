#pragma once
// Conversions at the edge of the system API: UTF-8 inside the program, UTF-16 for Windows.
#include "plateforme/resultat.h"

#include <string>
#include <string_view>
#include <vector>

// Refused when the text holds a zero character: the system would silently cut it there.
Resultat<std::wstring> versUtf16(std::string_view texte);
std::string depuisUtf16(std::wstring_view texte);
// Each text converted and followed by a zero, then one more: the system's lists of names
// and of filter pairs. Refused when a text holds a zero character.
Resultat<std::wstring> listeDoubleNul(const std::vector<std::string>& textes);
