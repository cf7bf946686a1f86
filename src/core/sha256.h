#pragma once
// SHA-256, fed in pieces: a download is digested while it is written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Sha256 {
  public:
    Sha256();
    void ajouter(std::string_view octets);
    // The digest of everything added; the object is spent afterwards.
    std::array<std::uint8_t, 32> fin();

  private:
    void bloc(const std::uint8_t* p);

    std::array<std::uint32_t, 8> etat_;
    std::array<std::uint8_t, 64> tampon_{};
    std::size_t rempli_ = 0;
    std::uint64_t total_ = 0;
};

std::array<std::uint8_t, 32> sha256(std::string_view octets);
// 64 lower-case hexadecimal digits.
std::string hexaMinuscule(const std::array<std::uint8_t, 32>& empreinte);
