#pragma once
// The registry layer every Part reads and writes the registry through.
#include "core/donnees.h"
#include "plateforme/registre.h"

#include <cstdint>
#include <string>
#include <vector>

// A value to write.
struct valeurReg {
    std::string Root;
    std::string Path;
    std::string Name;
    std::uint32_t Type = 0;
    Octets Data;
};

// A value as it was found; stored in backups.
struct RegValue {
    bool Exists = false;
    std::uint32_t Type = 0;
    Octets Data;
};

void to_json(json& j, const RegValue& v);
void from_json(const json& j, RegValue& v);

// "HKLM" selects the local machine; any other root the current user.
Resultat<RegValue> regRead(const std::string& root, const std::string& path,
                           const std::string& name);
Statut regWrite(const std::string& root, const std::string& path, const std::string& name,
                std::uint32_t type, const Octets& data);
Statut regDelete(const std::string& root, const std::string& path, const std::string& name);
std::vector<std::string> regSubKeys(const std::string& root, const std::string& path);
std::vector<std::string> regValueNames(const std::string& root, const std::string& path);
bool cleExiste(const std::string& root, const std::string& path);
// Only a key without values and sub-keys goes; anything else is left as it is.
Statut supprimerCleVide(const std::string& root, const std::string& path);

// UTF-16 little-endian with one terminating zero character.
Octets sz(const std::string& texte);
// UTF-16 little-endian up to the first zero character; an odd last byte is ignored.
std::string szDecode(const Octets& octets);
// Whether a found value is the wanted one; strings compare as text.
bool sameValue(const RegValue& trouvee, std::uint32_t type, const Octets& voulu);
valeurReg dw(const std::string& root, const std::string& path, const std::string& name,
             std::uint32_t nombre);

// A string value decoded and trimmed; empty when absent.
std::string regTexte(const std::string& root, const std::string& path, const std::string& name);
// The first four bytes as a little-endian number; 0 when absent or shorter.
std::uint32_t regEntier(const std::string& root, const std::string& path, const std::string& name);
