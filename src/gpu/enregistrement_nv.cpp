#include "gpu/enregistrement_nv.h"

#include <cstring>
#include <stdexcept>

namespace {
void verifier(std::size_t position, std::size_t taille) {
    if (position > taille || taille - position < 4) {
        throw std::out_of_range("champ hors de l'enregistrement du pilote");
    }
}
}  // namespace

enregistrementNV::enregistrementNV(std::uint32_t taille, std::uint32_t version)
    : octets_(taille, 0) {
    ecrire(0, motVersion(taille, version));
}

std::uint32_t enregistrementNV::mot(std::size_t position) const {
    verifier(position, octets_.size());
    std::uint32_t valeur = 0;
    std::memcpy(&valeur, octets_.data() + position, sizeof valeur);
    return valeur;
}

std::int32_t enregistrementNV::entier(std::size_t position) const {
    return static_cast<std::int32_t>(mot(position));
}

void enregistrementNV::ecrire(std::size_t position, std::uint32_t valeur) {
    verifier(position, octets_.size());
    std::memcpy(octets_.data() + position, &valeur, sizeof valeur);
}

void enregistrementNV::ecrireEntier(std::size_t position, std::int32_t valeur) {
    ecrire(position, static_cast<std::uint32_t>(valeur));
}
