#pragma once
// The update service: its address and the "/version" call.
#include "core/json_borne.h"
#include "plateforme/http.h"
#include "plateforme/resultat.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

inline constexpr const char* erreurConnexionMaj =
    "pas de connexion Internet (ou serveur injoignable)";

// POST to the service's base (VELLUMTIDE_MAJ from the environment, else the build's) and
// `chemin`; none when the address is not HTTPS, or plain HTTP to a literal 127/8 address.
std::optional<RequeteHttp> requeteMaj(const std::string& chemin, std::chrono::milliseconds delai,
                                      std::size_t maxOctets);
// `corps` as JSON to `chemin`, 15 s at most, at most 4 MiB of reply read: the reply decoded
// with bounded nesting into `destination`. Status 403, no answer, or a reply cut short or no
// JSON are errors.
Statut appelServeur(const std::string& chemin, const json& corps, json& destination);
