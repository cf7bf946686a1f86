#pragma once
// Frames on the chat program's presence pipe: opcode and payload length, both 32-bit
// little-endian, then the payload. The peer is any program of the user: what it sends is
// bounded, and no call waits on it for long.
#include "plateforme/tubes.h"

#include <nlohmann/json.hpp>

#include <cstdint>

inline constexpr std::uint32_t opPoigneeDeMain = 0;
inline constexpr std::uint32_t opCommande = 1;
// Far above any reply the program expects; a longer one ends the session unread.
inline constexpr std::uint32_t longueurTrameMax = 64 * 1024;
// A whole frame, read or written, within this time: a silent peer ends the session.
inline constexpr std::uint32_t delaiTrameMs = 5000;

// The value as JSON, its members in ascending key order (an empty payload when it does not
// serialise), in one write.
Statut ecrireTrame(Tube& tube, std::uint32_t opcode, const nlohmann::json& valeur);
// One frame read and its payload discarded, the whole frame within `delaiMs`: replies are
// never interpreted.
Statut lireTrame(Tube& tube, std::uint32_t delaiMs = delaiTrameMs);
