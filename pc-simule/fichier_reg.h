#pragma once
// The registry editor's text format: REGEDIT4, or the version 5 header given as UTF-8.
#include "plateforme/registre.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct OperationReg {
    enum class Genre { creerCle, supprimerCle, ecrireValeur, supprimerValeur };
    Genre genre = Genre::creerCle;
    Racine racine = Racine::HKLM;
    std::string chemin;
    std::string nom;  // empty for the default value "@"
    std::uint32_t type = 0;
    Octets donnees;
};

// The whole text or nothing: the first malformed line gives "ligne N : …" and no operation,
// so a fixture with a typo never loads half-way.
Resultat<std::vector<OperationReg>> lireTexteReg(std::string_view texte);

// A string as the registry stores it: UTF-16 little-endian with its terminating zero.
Octets texteRegistre(std::string_view texte);

// Writing side, one line each, ending with a line feed.
std::string enteteReg();
std::string ligneCleReg(Racine racine, const std::string& chemin);
std::string ligneValeurReg(const std::string& nom, std::uint32_t type, const Octets& donnees);
