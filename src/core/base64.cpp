#include "core/base64.h"

namespace {
constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valeur(char c) {
    const auto pos = alphabet.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}
}  // namespace

std::string base64(const std::vector<std::uint8_t>& octets) {
    std::string texte;
    texte.reserve((octets.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < octets.size(); i += 3) {
        const std::size_t reste = octets.size() - i;
        std::uint32_t bloc = static_cast<std::uint32_t>(octets[i]) << 16;
        if (reste > 1) bloc |= static_cast<std::uint32_t>(octets[i + 1]) << 8;
        if (reste > 2) bloc |= octets[i + 2];
        texte += alphabet[(bloc >> 18) & 63];
        texte += alphabet[(bloc >> 12) & 63];
        texte += reste > 1 ? alphabet[(bloc >> 6) & 63] : '=';
        texte += reste > 2 ? alphabet[bloc & 63] : '=';
    }
    return texte;
}

std::optional<std::vector<std::uint8_t>> depuisBase64(std::string_view texte) {
    if (texte.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> octets;
    octets.reserve(texte.size() / 4 * 3);
    for (std::size_t i = 0; i < texte.size(); i += 4) {
        const bool dernier = i + 4 == texte.size();
        const int bourrage = dernier ? (texte[i + 3] == '=') + (texte[i + 2] == '=') : 0;
        if (bourrage == 1 && texte[i + 2] == '=') return std::nullopt;
        std::uint32_t bloc = 0;
        for (int j = 0; j < 4 - bourrage; ++j) {
            const int v = valeur(texte[i + static_cast<std::size_t>(j)]);
            if (v < 0) return std::nullopt;
            bloc |= static_cast<std::uint32_t>(v) << (18 - 6 * j);
        }
        // Unused bits of the last symbol must be zero, as a strict decoder requires.
        if ((bourrage == 2 && (bloc & 0xFFFF)) || (bourrage == 1 && (bloc & 0xFF))) {
            return std::nullopt;
        }
        octets.push_back(static_cast<std::uint8_t>(bloc >> 16));
        if (bourrage < 2) octets.push_back(static_cast<std::uint8_t>(bloc >> 8));
        if (bourrage < 1) octets.push_back(static_cast<std::uint8_t>(bloc));
    }
    return octets;
}
