#pragma once
// The tools Wine lacks, simulated once: the same code answers the in-process runner of the
// host tests and the stand-in programs run under Wine.
#include "plateforme/processus.h"
#include "plateforme/registre.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using json = nlohmann::ordered_json;

struct AppelOutil {
    std::string programme;  // as the caller named it
    std::vector<std::string> arguments;
    std::optional<std::string> ligneBrute;  // a raw start: the command line, verbatim
    VariablesEnvironnement variables;       // added to the child's environment
    Jeton jeton = Jeton::programme;         // whose rights it ran with
    std::chrono::milliseconds delai{};      // its time limit; none for a raw start
};

struct ReponseOutil {
    std::string sortie;
    std::uint32_t code = 0;
    // A stand-in under Wine told to hang answers this late, its state already left; the
    // in-process tools of the host tests hang through a handler of their own instead.
    std::uint32_t attenteMs = 0;
};

// What a tool changes outside its state: the registry, the in-process PC's own or, for a
// stand-in under Wine, the prefix's. Without one the tool keeps the change to its state.
struct EffetsOutil {
    ServiceRegistre* registre = nullptr;
};

// One call answered from the tools' state, which the tool may change.
using OutilSimule = ReponseOutil (*)(json& etat, const std::vector<std::string>& arguments,
                                     const EffetsOutil& effets);

// The name a program is known by: "C:\Windows\System32\PowerShell.EXE" is "powershell".
std::string nomOutil(std::string_view programme);
// None for a program the simulated PC does not know.
OutilSimule outilSimule(std::string_view nom);
std::vector<std::string> outilsSimules();
// Runs a known tool and appends the call to the state's "journal", so that tests see every
// call whichever way the tool was reached.
ReponseOutil executerOutil(json& etat, const std::string& nom,
                           const std::vector<std::string>& arguments,
                           const EffetsOutil& effets = {});
