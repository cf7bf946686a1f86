#include "games/epic.h"

#include "core/chemin_windows.h"
#include "core/texte.h"

#include <nlohmann/json.hpp>

namespace {
std::string champTexte(const nlohmann::json& objet, const char* cle) {
    const auto it = objet.find(cle);
    return it != objet.end() && it->is_string() ? it->get<std::string>() : std::string{};
}
}  // namespace

std::optional<ManifesteEpic> lireManifesteEpic(std::string_view texte) {
    // Only the top-level texts matter: nested values are never built, however deep.
    const nlohmann::json::parser_callback_t plat =
        [](int profondeur, nlohmann::json::parse_event_t evenement, nlohmann::json&) {
            const bool ouverture = evenement == nlohmann::json::parse_event_t::object_start ||
                                   evenement == nlohmann::json::parse_event_t::array_start;
            return !(ouverture && profondeur > 0);
        };
    const auto objet = nlohmann::json::parse(texte, plat, false);
    if (!objet.is_object()) return std::nullopt;
    ManifesteEpic m{champTexte(objet, "DisplayName"), champTexte(objet, "InstallLocation"),
                    champTexte(objet, "LaunchExecutable")};
    if (m.executable.empty()) return std::nullopt;
    return m;
}

std::optional<std::string> executableEpic(const ManifesteEpic& manifeste) {
    const auto dossier = cheminPropre(manifeste.dossier);
    if (!dossier) return std::nullopt;
    if (egalSansCasse(nomFichier(*dossier), "Fortnite")) {
        return joindreSous(*dossier,
                           "FortniteGame\\Binaries\\Win64\\FortniteClient-Win64-Shipping.exe");
    }
    return joindreSous(*dossier, manifeste.executable);
}
