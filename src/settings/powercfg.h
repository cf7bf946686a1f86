#pragma once
// Shared reading of the power configuration tool's output.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* guidPerformancesElevees = "8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c";
inline constexpr const char* planCourant = "scheme_current";
inline constexpr const char* guidEconomie = "a1841308-3541-4fab-bc81-f71556f20b4a";
inline constexpr const char* guidEquilibre = "381b4222-f694-41f0-9685-ff5bb260df2e";

// The first GUID in the text, in lower case; empty when there is none.
std::string premierGUID(const std::string& texte);
// Whether the whole text is one GUID, in either letter case.
bool estGUID(const std::string& texte);
// Every "0x" followed by eight hexadecimal digits, in order.
std::vector<std::string> valeursHexa(const std::string& texte);
// The active plan's GUID in lower case; empty when it cannot be read.
std::string planActif();
// The same, given up after `delai`.
std::string planActif(std::chrono::milliseconds delai);
// The tool's listing of what `cible` names (a plan, then optionally a subgroup and a
// parameter); none when it shows no parameter's values.
std::optional<std::string> interrogerAlim(const std::vector<std::string>& cible);
// The mains-power index in a parameter's listing: the second hexadecimal number from the end
// (mains, then battery, close every parameter's listing); none with fewer than two.
std::optional<std::uint32_t> valeurSecteur(const std::string& texte);
