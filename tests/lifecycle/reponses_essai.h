#pragma once
// The update service's signed replies as the tests and the benchmark serve them.
#include "core/json_borne.h"
#include "lifecycle/signatures_essai.h"

#include <stdexcept>
#include <string>
#include <string_view>

// The same bytes as faire-signatures.py signs.
inline std::string corpsMaj() {
    std::string corps = "MZ VELLUMTIDE-BUILD=0061;";
    for (std::size_t i = 0; corps.size() < 4096; ++i) {
        corps += static_cast<char>((i * 31 + 7) % 256);
    }
    return corps;
}

inline const signaturesEssai::reponseSignee& signeeMaj(std::string_view nom) {
    for (const auto& r : signaturesEssai::reponses) {
        if (r.nom == nom) return r;
    }
    throw std::logic_error("pas de réponse signée " + std::string(nom));
}

inline json versionSigneeMaj(std::string_view nom) {
    const auto& r = signeeMaj(nom);
    return json{{"ok", true},
                {"build", r.build},
                {"sha", r.sha},
                {"taille", r.taille},
                {"date", 1798870852},
                {"erreur", ""},
                {"signature", r.signature}};
}
