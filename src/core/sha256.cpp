#include "core/sha256.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::array<std::uint32_t, 64> constantesSha = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t tourner(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
}  // namespace

Sha256::Sha256()
    : etat_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::bloc(const std::uint8_t* p) {
    std::array<std::uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i) {
        w[i] = (std::uint32_t{p[4 * i]} << 24) | (std::uint32_t{p[4 * i + 1]} << 16) |
               (std::uint32_t{p[4 * i + 2]} << 8) | std::uint32_t{p[4 * i + 3]};
    }
    for (int i = 16; i < 64; ++i) {
        const auto s0 = tourner(w[i - 15], 7) ^ tourner(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const auto s1 = tourner(w[i - 2], 17) ^ tourner(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    auto [a, b, c, d, e, f, g, h] = etat_;
    for (int i = 0; i < 64; ++i) {
        const auto t1 = h + (tourner(e, 6) ^ tourner(e, 11) ^ tourner(e, 25)) +
                        ((e & f) ^ (~e & g)) + constantesSha[i] + w[i];
        const auto t2 =
            (tourner(a, 2) ^ tourner(a, 13) ^ tourner(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> fin = {a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i) etat_[i] += fin[i];
}

void Sha256::ajouter(std::string_view octets) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(octets.data());
    std::size_t reste = octets.size();
    total_ += reste;
    if (rempli_ > 0) {
        const auto n = std::min(reste, tampon_.size() - rempli_);
        std::memcpy(tampon_.data() + rempli_, p, n);
        rempli_ += n;
        p += n;
        reste -= n;
        if (rempli_ < tampon_.size()) return;
        bloc(tampon_.data());
        rempli_ = 0;
    }
    for (; reste >= 64; p += 64, reste -= 64) bloc(p);
    std::memcpy(tampon_.data(), p, reste);
    rempli_ = reste;
}

std::array<std::uint8_t, 32> Sha256::fin() {
    const std::uint64_t bits = total_ * 8;
    std::array<char, 72> bourrage{};
    bourrage[0] = static_cast<char>(0x80);
    const std::size_t zeros = (rempli_ < 56 ? 56 - rempli_ : 120 - rempli_);
    ajouter(std::string_view(bourrage.data(), zeros));
    std::array<char, 8> longueur{};
    for (int i = 0; i < 8; ++i) longueur[i] = static_cast<char>(bits >> (56 - 8 * i));
    ajouter(std::string_view(longueur.data(), longueur.size()));
    std::array<std::uint8_t, 32> empreinte{};
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 4; ++j) {
            empreinte[4 * i + j] = static_cast<std::uint8_t>(etat_[i] >> (24 - 8 * j));
        }
    }
    return empreinte;
}

std::array<std::uint8_t, 32> sha256(std::string_view octets) {
    Sha256 s;
    s.ajouter(octets);
    return s.fin();
}

std::string hexaMinuscule(const std::array<std::uint8_t, 32>& empreinte) {
    constexpr std::string_view chiffresHexa = "0123456789abcdef";
    std::string texte;
    for (const auto octet : empreinte) {
        texte += chiffresHexa[octet >> 4];
        texte += chiffresHexa[octet & 15];
    }
    return texte;
}
