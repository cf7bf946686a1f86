#pragma once
// Standard Base64 with padding, for byte lists stored in the data file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string base64(const std::vector<std::uint8_t>& octets);
// None when the text is not canonical padded Base64.
std::optional<std::vector<std::uint8_t>> depuisBase64(std::string_view texte);
