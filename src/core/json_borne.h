#pragma once
// JSON from outside read with a bound on its nesting.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

using json = nlohmann::ordered_json;

// None when the text is no JSON or nests arrays and objects `profondeurMax` levels deep or more
// (the root's included). Past the limit nothing more is built, so no deep value ever exists
// in memory: copying or destroying one nested tens of thousands deep exhausts the stack.
std::optional<json> decoderJsonBorne(std::string_view texte, int profondeurMax);

// A whole number that fits `Entier`; none for any other value, a larger one included.
template <class Entier>
std::optional<Entier> entierDans(const json& valeur) {
    constexpr auto mini = std::numeric_limits<Entier>::min();
    constexpr auto maxi = std::numeric_limits<Entier>::max();
    if (valeur.is_number_unsigned()) {
        const auto v = valeur.get<std::uint64_t>();
        return std::cmp_less_equal(v, maxi) ? std::optional(static_cast<Entier>(v)) : std::nullopt;
    }
    if (!valeur.is_number_integer()) return std::nullopt;
    const auto v = valeur.get<std::int64_t>();
    if (std::cmp_less(v, mini) || std::cmp_greater(v, maxi)) return std::nullopt;
    return static_cast<Entier>(v);
}
