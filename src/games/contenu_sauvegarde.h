#pragma once
// A settings file's whole content as its backup holds it in the data file, whose JSON takes
// only valid UTF-8: such content is stored as it is, any other under a marker, in Base64.
#include <optional>
#include <string>

// A file that did not exist: undo deletes it.
extern const std::string marqueurAbsent;

std::string encoderContenu(const std::string& octets);
// The exact bytes; none for a text no encoding gives (the absent marker included).
std::optional<std::string> decoderContenu(const std::string& texte);
