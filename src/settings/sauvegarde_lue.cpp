#include "settings/sauvegarde_lue.h"

champsSauvegarde::champsSauvegarde(const json& objet) : objet_(objet) { exiger(objet.is_object()); }

const json* champsSauvegarde::trouver(const char* cle) const {
    const auto it = objet_.find(cle);
    return it == objet_.end() || it->is_null() ? nullptr : &*it;
}

const json& champsSauvegarde::present(const char* cle) const {
    const auto* champ = trouver(cle);
    exiger(champ != nullptr);
    return *champ;
}

std::string champsSauvegarde::texte(const char* cle) const {
    const auto& champ = present(cle);
    exiger(champ.is_string());
    return champ.get<std::string>();
}

bool champsSauvegarde::booleen(const char* cle) const {
    const auto& champ = present(cle);
    exiger(champ.is_boolean());
    return champ.get<bool>();
}

std::uint32_t champsSauvegarde::entier32(const char* cle) const {
    const auto valeur = ::entier32(present(cle));
    exiger(valeur.has_value());
    return *valeur;
}

const json& champsSauvegarde::objet(const char* cle) const { return present(cle); }

std::optional<std::string> champsSauvegarde::texteFacultatif(const char* cle) const {
    if (!trouver(cle)) return std::nullopt;
    return texte(cle);
}

std::optional<bool> champsSauvegarde::booleenFacultatif(const char* cle) const {
    if (!trouver(cle)) return std::nullopt;
    return booleen(cle);
}

std::optional<std::uint32_t> entier32(const json& j) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        return v <= 0xFFFFFFFFu ? std::optional(static_cast<std::uint32_t>(v)) : std::nullopt;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        return v >= 0 && v <= 0xFFFFFFFF ? std::optional(static_cast<std::uint32_t>(v))
                                         : std::nullopt;
    }
    return std::nullopt;
}

void exiger(bool condition) {
    if (!condition) throw sauvegardeRefusee{};
}

Erreur sauvegardeIllisible() {
    return {"sauvegarde illisible dans Vellumtide.json : rien n'a été remis"};
}

void to_json(json& j, const marqueur&) { j = true; }

void from_json(const json& j, marqueur&) { exiger(j.is_boolean() && j.get<bool>()); }
