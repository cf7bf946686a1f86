#include "lifecycle/info_maj.h"

#include "core/base64.h"
#include "core/sha256.h"

#include <algorithm>

namespace {
template <typename T>
void entierDe(const json& objet, const char* cle, T& champ) {
    const auto trouve = objet.find(cle);
    if (trouve == objet.end()) return;
    if (const auto entier = entierDans<T>(*trouve)) champ = *entier;
}

void texteDe(const json& objet, const char* cle, std::string& champ) {
    const auto trouve = objet.find(cle);
    if (trouve != objet.end() && trouve->is_string()) champ = trouve->get<std::string>();
}

bool empreinteHexa(const std::string& sha) {
    return sha.size() == 64 && std::all_of(sha.begin(), sha.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

int chiffreHexa(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

ClePubliqueP256 cleDepuisHexa(std::string_view hexa) {
    ClePubliqueP256 cle{};
    for (std::size_t i = 0; i < cle.size() && 2 * i + 1 < hexa.size(); ++i) {
        cle[i] =
            static_cast<std::uint8_t>(chiffreHexa(hexa[2 * i]) * 16 + chiffreHexa(hexa[2 * i + 1]));
    }
    return cle;
}
}  // namespace

std::optional<infoMaj> infoDepuisJson(const json& valeur) {
    if (!valeur.is_object()) return std::nullopt;
    infoMaj info;
    if (const auto ok = valeur.find("ok"); ok != valeur.end() && ok->is_boolean()) {
        info.OK = ok->get<bool>();
    }
    entierDe(valeur, "build", info.Build);
    texteDe(valeur, "sha", info.Sha);
    entierDe(valeur, "taille", info.Taille);
    entierDe(valeur, "date", info.Date);
    texteDe(valeur, "erreur", info.Erreur);
    texteDe(valeur, "signature", info.Signature);
    return info;
}

std::optional<infoMaj> lireInfoMaj(std::string_view texte) {
    const auto valeur = decoderJsonBorne(texte, profondeurMaxMaj);
    if (!valeur) return std::nullopt;
    return infoDepuisJson(*valeur);
}

std::string texteSigneMaj(int build, std::int64_t taille, const std::string& sha) {
    return "Vellumtide maj\nbuild=" + std::to_string(build) + "\ntaille=" + std::to_string(taille) +
           "\nsha=" + sha + "\n";
}

const ClePubliqueP256& cleMaj() {
    static const ClePubliqueP256 cle = cleDepuisHexa(VELLUMTIDE_CLE_MAJ);
    return cle;
}

bool majOfferte(const infoMaj& info, int buildCourant, const ClePubliqueP256& cle) {
    if (!info.OK || info.Build <= buildCourant || info.Taille < 1 || info.Taille > tailleMaxMaj ||
        !empreinteHexa(info.Sha)) {
        return false;
    }
    const auto brute = depuisBase64(info.Signature);
    SignatureP256 signature{};
    if (!brute || brute->size() != signature.size()) return false;
    std::copy(brute->begin(), brute->end(), signature.begin());
    return signatureP256Valable(cle, sha256(texteSigneMaj(info.Build, info.Taille, info.Sha)),
                                signature);
}
