#pragma once
// The power subgroups and settings Windows defines, as powercfg names and describes them:
// fixed by Windows, so they live here; which of them a PC offers lives in the tools' state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlageReglageAlim {
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
    std::uint32_t pas = 1;
    std::string unite;
};

struct ParametreAlim {
    std::string guid;
    std::string alias;  // empty for settings Windows gives no alias
    std::string nom;
    std::optional<PlageReglageAlim> plage;
    std::vector<std::string> choix;  // the named indexes, when there is no range
};

struct SousGroupeAlim {
    std::string guid;
    std::string alias;
    std::string nom;
    std::vector<ParametreAlim> parametres;
};

// In the order the tool lists them.
const std::vector<SousGroupeAlim>& sousGroupesAlim();
// By GUID or alias, without regard to case.
const SousGroupeAlim* sousGroupeAlim(std::string_view nom);
const ParametreAlim* parametreAlim(const SousGroupeAlim& sous, std::string_view nom);
bool valeurPossible(const ParametreAlim& parametre, std::uint32_t valeur);
