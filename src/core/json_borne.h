#pragma once
// JSON from outside read with a bound on its nesting.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

using json = nlohmann::ordered_json;

// None when the text is no JSON or nests arrays and objects `profondeurMax` levels deep or more
// (the root's included). Past the limit nothing more is built, so no deep value ever exists
// in memory: copying or destroying one nested tens of thousands deep exhausts the stack.
std::optional<json> decoderJsonBorne(std::string_view texte, int profondeurMax);
