#include "games/contenu_sauvegarde.h"

#include "core/base64.h"
#include "core/utf.h"

#include <vector>

namespace {
const std::string marqueurBase64("\0base64:", 8);

// A text that goes through UTF-16 and back unchanged is valid UTF-8 (invalid bytes would
// come back as U+FFFD).
bool utf8Valide(const std::string& texte) { return enUtf8(enUtf16(texte)) == texte; }
}  // namespace

const std::string marqueurAbsent("\0absent", 7);

std::string encoderContenu(const std::string& octets) {
    // A leading NUL is kept for markers, so such content is never stored as plain text.
    if ((octets.empty() || octets.front() != '\0') && utf8Valide(octets)) return octets;
    return marqueurBase64 + base64(std::vector<std::uint8_t>(octets.begin(), octets.end()));
}

std::optional<std::string> decoderContenu(const std::string& texte) {
    if (texte.starts_with(marqueurBase64)) {
        const auto octets = depuisBase64(std::string_view(texte).substr(marqueurBase64.size()));
        if (!octets) return std::nullopt;
        return std::string(octets->begin(), octets->end());
    }
    if (!texte.empty() && texte.front() == '\0') return std::nullopt;
    return texte;
}
