#pragma once
// UTF-8 text, the program's own form, to and from UTF-16, the system's.
#include <string>
#include <string_view>

// Invalid UTF-8 bytes become U+FFFD.
std::u16string enUtf16(std::string_view texte);
// Unpaired surrogates become U+FFFD.
std::string enUtf8(std::u16string_view texte);
// Appends one code point, encoded.
void ajouterUtf8(std::string& s, char32_t cp);
// UTF-16LE bytes behind their byte-order mark, the form of Windows' own text files.
std::string enOctetsUtf16(std::string_view texte);
