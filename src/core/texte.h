#pragma once
// Small text helpers shared by every subsystem.
#include <string>
#include <string_view>
#include <vector>

// Lower case, keeping only the ASCII letters a-z and digits: how names are compared.
std::string normaliser(std::string_view texte);
// The text with ASCII letters in lower case.
std::string minuscules(std::string_view texte);
// Lower case for searching: ASCII and Latin letters with their accents ("É" → "é").
std::string minusculesLatines(std::string_view texte);
// Capitals for display: ASCII and Latin letters with their accents ("é" → "É").
std::string majuscules(std::string_view texte);
// The text's first character (UTF-8), empty for an empty text.
std::string premierCaractere(std::string_view texte);
// At most `n` bytes; a UTF-8 character the cut would split is left out whole. Bytes of
// another code page are cut where they fall.
std::string premiersOctets(const std::string& texte, std::size_t n);
// The parts between the separators, empty ones included: "a;;b" gives "a", "", "b".
std::vector<std::string> separer(std::string_view texte, char separateur);
// The pieces in order with `entre` between each two.
std::string relier(const std::vector<std::string>& morceaux, std::string_view entre);
// The text without surrounding white space.
std::string rogner(std::string_view texte);
// Equality without regard to letter case (ASCII letters).
bool egalSansCasse(std::string_view a, std::string_view b);
// A message as a sentence: its first letter in capitals and a full stop at the end.
std::string enPhrase(std::string_view texte);
