#include "settings/registre.h"

#include "core/base64.h"
#include "core/texte.h"
#include "core/utf.h"
#include "plateforme/plateforme.h"
#include "settings/sauvegarde_lue.h"

namespace {
Racine racine(const std::string& root) { return root == "HKLM" ? Racine::HKLM : Racine::HKCU; }

ServiceRegistre& registre() { return *plateforme().registre; }

bool estTexte(std::uint32_t type) { return type == 1 || type == 2; }
}  // namespace

void to_json(json& j, const RegValue& v) {
    j = {{"exists", v.Exists},
         {"type", v.Type},
         {"data", v.Data.empty() ? json(nullptr) : json(base64(v.Data))}};
}

// A value recorded as absent carries neither type nor bytes.
void from_json(const json& j, RegValue& v) {
    const champsSauvegarde champs(j);
    RegValue lu{champs.booleen("exists"), champs.entier32("type"), {}};
    if (const auto data = champs.texteFacultatif("data")) {
        auto octets = depuisBase64(*data);
        exiger(octets.has_value());
        lu.Data = std::move(*octets);
    }
    exiger(lu.Exists || (lu.Type == 0 && lu.Data.empty()));
    v = std::move(lu);
}

Resultat<RegValue> regRead(const std::string& root, const std::string& path,
                           const std::string& name) {
    auto lu = registre().lire(racine(root), path, name);
    if (!lu) return lu.erreur();
    return RegValue{lu->existe, lu->type, std::move(lu->donnees)};
}

Statut regWrite(const std::string& root, const std::string& path, const std::string& name,
                std::uint32_t type, const Octets& data) {
    return registre().ecrire(racine(root), path, name, type, data);
}

Statut regDelete(const std::string& root, const std::string& path, const std::string& name) {
    return registre().supprimer(racine(root), path, name);
}

std::vector<std::string> regSubKeys(const std::string& root, const std::string& path) {
    return registre().sousCles(racine(root), path);
}

std::vector<std::string> regValueNames(const std::string& root, const std::string& path) {
    return registre().nomsValeurs(racine(root), path);
}

bool cleExiste(const std::string& root, const std::string& path) {
    return registre().cleExiste(racine(root), path);
}

Statut supprimerCleVide(const std::string& root, const std::string& path) {
    return registre().supprimerCleVide(racine(root), path);
}

Octets sz(const std::string& texte) {
    Octets octets;
    for (char16_t unite : enUtf16(texte)) {
        octets.push_back(static_cast<std::uint8_t>(unite & 0xFF));
        octets.push_back(static_cast<std::uint8_t>(unite >> 8));
    }
    octets.push_back(0);
    octets.push_back(0);
    return octets;
}

std::string szDecode(const Octets& octets) {
    std::u16string unites;
    for (std::size_t i = 0; i + 1 < octets.size(); i += 2) {
        const auto unite = static_cast<char16_t>(octets[i] | (octets[i + 1] << 8));
        if (unite == 0) break;
        unites += unite;
    }
    return enUtf8(unites);
}

bool sameValue(const RegValue& trouvee, std::uint32_t type, const Octets& voulu) {
    if (!trouvee.Exists || trouvee.Type != type) return false;
    if (estTexte(type)) return szDecode(trouvee.Data) == szDecode(voulu);
    return trouvee.Data == voulu;
}

valeurReg dw(const std::string& root, const std::string& path, const std::string& name,
             std::uint32_t nombre) {
    return {root,
            path,
            name,
            4,
            {static_cast<std::uint8_t>(nombre), static_cast<std::uint8_t>(nombre >> 8),
             static_cast<std::uint8_t>(nombre >> 16), static_cast<std::uint8_t>(nombre >> 24)}};
}

std::string regTexte(const std::string& root, const std::string& path, const std::string& name) {
    auto lu = regRead(root, path, name);
    if (!lu || !lu->Exists) return {};
    return rogner(szDecode(lu->Data));
}

std::uint32_t regEntier(const std::string& root, const std::string& path, const std::string& name) {
    auto lu = regRead(root, path, name);
    if (!lu || !lu->Exists || lu->Data.size() < 4) return 0;
    const auto& d = lu->Data;
    return static_cast<std::uint32_t>(d[0]) | static_cast<std::uint32_t>(d[1]) << 8 |
           static_cast<std::uint32_t>(d[2]) << 16 | static_cast<std::uint32_t>(d[3]) << 24;
}
