#include "tools/export_reg.h"

#include "core/utf.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"

#include <cstdio>

namespace {
constexpr std::uint32_t regSz = 1;
constexpr std::uint32_t regBinaire = 3;
constexpr std::uint32_t regDword = 4;

std::string echappe(const std::string& texte) {
    std::string resultat;
    for (char c : texte) {
        if (c == '\\' || c == '"') resultat += '\\';
        resultat += c;
    }
    return resultat;
}

std::string octetsHex(const Octets& octets) {
    std::string texte;
    char tampon[4];
    for (std::size_t i = 0; i < octets.size(); ++i) {
        std::snprintf(tampon, sizeof(tampon), "%02x", octets[i]);
        texte += (i ? "," : "") + std::string(tampon);
    }
    return texte;
}

std::string ligneValeur(const std::string& nom, const RegValue& valeur) {
    std::string ligne = (nom.empty() ? "@" : "\"" + echappe(nom) + "\"") + "=";
    const auto texte = szDecode(valeur.Data);
    // A string is written as text only when that gives back its very bytes.
    if (valeur.Type == regSz && sz(texte) == valeur.Data)
        return ligne + "\"" + echappe(texte) + "\"";
    if (valeur.Type == regDword && valeur.Data.size() == 4) {
        char tampon[16];
        std::snprintf(tampon, sizeof(tampon), "dword:%02x%02x%02x%02x", valeur.Data[3],
                      valeur.Data[2], valeur.Data[1], valeur.Data[0]);
        return ligne + tampon;
    }
    if (valeur.Type == regBinaire) return ligne + "hex:" + octetsHex(valeur.Data);
    char type[16];
    std::snprintf(type, sizeof(type), "hex(%x):", valeur.Type);
    return ligne + type + octetsHex(valeur.Data);
}

void exporterCle(const std::string& racine, const std::string& chemin, std::string& texte) {
    texte += "[" + std::string(racine == "HKLM" ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER") +
             "\\" + chemin + "]\r\n";
    for (const auto& nom : regValueNames(racine, chemin)) {
        const auto valeur = regRead(racine, chemin, nom);
        if (valeur && valeur->Exists) texte += ligneValeur(nom, *valeur) + "\r\n";
    }
    texte += "\r\n";
    for (const auto& sous : regSubKeys(racine, chemin)) {
        exporterCle(racine, chemin + "\\" + sous, texte);
    }
}
}  // namespace

std::string texteExportReg(const std::vector<cleRegistre>& cles) {
    std::string texte = "Windows Registry Editor Version 5.00\r\n\r\n";
    for (const auto& cle : cles) {
        if (cleExiste(cle.racine, cle.chemin)) exporterCle(cle.racine, cle.chemin, texte);
    }
    const auto utf16 = u"\xFEFF" + enUtf16(texte);
    std::string octets;
    for (char16_t c : utf16) {
        octets += static_cast<char>(c & 0xFF);
        octets += static_cast<char>(c >> 8);
    }
    return octets;
}

Statut exporterCles(const std::vector<cleRegistre>& cles, const std::string& chemin) {
    return plateforme().fichiers->ecrireNouveau(chemin, texteExportReg(cles));
}
