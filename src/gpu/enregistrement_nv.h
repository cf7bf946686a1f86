#pragma once
// A record handed to the driver: zero-filled, its first 32-bit word the version word (size in
// bytes in the low 16 bits, version number in the high 16); the caller fills only the fields
// it means.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::uint32_t motVersion(std::uint32_t taille, std::uint32_t version) {
    return taille | version << 16;
}

class enregistrementNV {
  public:
    enregistrementNV(std::uint32_t taille, std::uint32_t version);

    // 32-bit fields in the machine's order, which is the driver's.
    std::uint32_t mot(std::size_t position) const;
    std::int32_t entier(std::size_t position) const;
    void ecrire(std::size_t position, std::uint32_t valeur);
    void ecrireEntier(std::size_t position, std::int32_t valeur);

    void* adresse() { return octets_.data(); }
    std::size_t taille() const { return octets_.size(); }

  private:
    std::vector<std::uint8_t> octets_;
};
