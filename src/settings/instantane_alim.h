#pragma once
// The active power plan and the mains-power value of each of its parameters, from one query
// of the tool: what the power settings would otherwise each ask it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct instantaneAlim {
    struct element {
        std::string guid;   // lower case
        std::string alias;  // as printed, empty when the tool shows none
        std::optional<std::uint32_t> secteur;
    };
    struct sousGroupe {
        element nom;
        std::vector<element> parametres;
    };

    // The active plan's GUID in lower case; empty when it cannot be read.
    std::string plan;
    std::vector<sousGroupe> sousGroupes;

    // A parameter named as the tool names it (alias or GUID, any case); none when the plan
    // does not show it.
    std::optional<std::uint32_t> valeur(std::string_view sous, std::string_view param) const;
};

// The tool's listing of a whole plan. Labels differ with the system's language, so only the
// structure counts: a line with a GUID opens an element, the next line without a number names
// its alias, and an element followed by numbers is a parameter of the last subgroup.
instantaneAlim analyserPlanAlim(const std::string& sortie);

// One run of the tool for the active plan (a second on a system without /qh); the plan alone
// is asked for apart when the listing cannot be had.
instantaneAlim lireInstantaneAlim();
