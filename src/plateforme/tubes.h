#pragma once
// Named pipes a local peer serves, opened as their client. Whatever the user runs can serve
// one, so the peer is outside input: it may identify the program, never act as it.
#include "plateforme/resultat.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One open pipe, closed by its owner. Every call has a time limit: a peer that stops
// answering costs the caller that long, never more. After an error the pipe is of no use.
class Tube {
  public:
    virtual ~Tube() = default;
    // All of `octets` within `delaiMs`.
    virtual Statut ecrire(std::string_view octets, std::uint32_t delaiMs) = 0;
    // What has come, 1 to `taille` bytes (`taille` above 0); an error when the peer closed or
    // nothing came within `delaiMs`.
    virtual Resultat<std::size_t> lire(char* tampon, std::size_t taille, std::uint32_t delaiMs) = 0;
};

class ServiceTubes {
  public:
    virtual ~ServiceTubes() = default;
    // A local pipe by its full name (`nomTubeValide`), opened for reading and writing, the
    // peer allowed identification of the caller at most. An error when no instance is free.
    virtual Resultat<std::unique_ptr<Tube>> ouvrir(const std::string& nom) = 0;
};

// "\\.\pipe\" and 1 to 247 characters, none a backslash: a local pipe, never a file, a device
// or another machine's pipe (the system caps the whole name at 256).
Statut nomTubeValide(std::string_view nom);
