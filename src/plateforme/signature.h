#pragma once
// ECDSA P-256 verification by the system's cryptography: BCrypt on Windows, libcrypto on the
// host. Nothing here signs.
#include <array>
#include <cstdint>

using ClePubliqueP256 = std::array<std::uint8_t, 64>;  // X then Y, big-endian
using SignatureP256 = std::array<std::uint8_t, 64>;    // r then s, big-endian

// Whether `signature` is a valid signature by `cle` of a SHA-256 `empreinte`. False for a key
// that is no point of the curve.
bool signatureP256Valable(const ClePubliqueP256& cle, const std::array<std::uint8_t, 32>& empreinte,
                          const SignatureP256& signature);
