#include "core/json_borne.h"

std::optional<json> decoderJsonBorne(std::string_view texte, int profondeurMax) {
    bool tropProfond = false;
    const json::parser_callback_t limite = [&](int profondeur, json::parse_event_t evenement,
                                               json&) {
        const bool ouverture = evenement == json::parse_event_t::object_start ||
                               evenement == json::parse_event_t::array_start;
        if (ouverture && profondeur >= profondeurMax) tropProfond = true;
        return !tropProfond;
    };
    json j = json::parse(texte, limite, false);
    if (tropProfond || j.is_discarded()) return std::nullopt;
    return j;
}
