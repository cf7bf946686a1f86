#pragma once
// What the update service says of the latest build, and whether it may be offered.
#include "core/json_borne.h"
#include "plateforme/signature.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The reply of "/version".
struct infoMaj {
    bool OK = false;
    int Build = 0;
    std::string Sha;
    std::int64_t Taille = 0;
    std::int64_t Date = 0;
    std::string Erreur;
    std::string Signature;  // Base64 of r then s, 32 bytes each
};

// The largest executable an update may bring.
inline constexpr std::int64_t tailleMaxMaj = 200LL * 1024 * 1024;
// Nesting the reply never needs: anything deeper is no reply.
inline constexpr int profondeurMaxMaj = 8;

// The fields of a JSON object; one of another type or out of its range stays at its default.
// None when the value is no object.
std::optional<infoMaj> infoDepuisJson(const json& valeur);
// The same from the reply's bytes; none when they are no JSON or nest too deep.
std::optional<infoMaj> lireInfoMaj(std::string_view texte);
// The text the publisher signs: the build, the size and the digest, nothing else.
std::string texteSigneMaj(int build, std::int64_t taille, const std::string& sha);
// The build's signing key (VELLUMTIDE_CLE_MAJ); nothing at run time changes it.
const ClePubliqueP256& cleMaj();
// Offered only when the service answered properly, the build is later than `buildCourant`, the
// size is 1 byte to 200 MiB, the digest 64 lower-case hexadecimal digits, and `cle` signed
// those three.
bool majOfferte(const infoMaj& info, int buildCourant, const ClePubliqueP256& cle);
