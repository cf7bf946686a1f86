#pragma once
// Child processes, always hidden and without a console window.
#include "plateforme/resultat.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Names and values added to the child's environment, replacing the same names.
using VariablesEnvironnement = std::vector<std::pair<std::string, std::string>>;

struct SortieOutil {
    std::string sortie;  // stdout and stderr in the order written, raw bytes
    Statut erreur;       // failed start, or "exit status N"
};

class ProcessusDemarre {
  public:
    virtual ~ProcessusDemarre() = default;
    // Blocks until the child ends; an error for a non-zero exit code.
    virtual Statut attendre() = 0;
};

// Priority classes, by the values the system gives them.
namespace classePriorite {
constexpr std::uint32_t inactive = 0x40;
constexpr std::uint32_t sousNormale = 0x4000;
constexpr std::uint32_t normale = 0x20;
constexpr std::uint32_t auDessusNormale = 0x8000;
constexpr std::uint32_t haute = 0x80;
constexpr std::uint32_t tempsReel = 0x100;
}  // namespace classePriorite

// One entry of the system's process list. An identifier alone names a process only while it
// runs: the system gives it to a later one; with the creation time it names one for good.
struct ProcessusVu {
    std::uint32_t pid = 0;
    std::uint64_t creation = 0;  // 100 ns units since 1601
    std::string nom;             // executable file name, as the system spells it
};

// A process held open: held, its identifier cannot go to another.
class ProcessusOuvert {
  public:
    virtual ~ProcessusOuvert() = default;
    // None when the system does not answer.
    virtual std::optional<std::uint32_t> classePriorite() = 0;
    virtual bool changerClassePriorite(std::uint32_t classe) = 0;
};

class ServiceProcessus {
  public:
    virtual ~ServiceProcessus() = default;
    // `programme` is a tool name ("powercfg") resolved in the system folders only,
    // or a full path. Arguments are quoted by the standard Windows rules.
    virtual SortieOutil lancer(const std::string& programme,
                               const std::vector<std::string>& arguments) = 0;
    // The same, the child ended after `delai`: the error is then `texteOutilMuet`.
    virtual SortieOutil lancerDansLeDelai(const std::string& programme,
                                          const std::vector<std::string>& arguments,
                                          std::chrono::milliseconds delai) = 0;
    // The same with `variables` in the child's environment: how outside text reaches a fixed
    // script without ever becoming part of it.
    virtual SortieOutil lancerAvecVariables(const std::string& programme,
                                            const std::vector<std::string>& arguments,
                                            const VariablesEnvironnement& variables) = 0;
    // Starts `programme` (resolved as above) with a raw command line passed verbatim;
    // output is not captured.
    virtual Resultat<std::unique_ptr<ProcessusDemarre>> demarrerBrut(
        const std::string& programme, const std::string& ligneDeCommande) = 0;
    // The executable file name of every running process ("cod.exe"), as the system spells it.
    virtual std::vector<std::string> nomsProcessus() = 0;
    // In the system's order; empty when the list cannot be taken.
    virtual std::vector<ProcessusVu> instantaneProcessus() = 0;
    // None when the process is gone, cannot be opened to read and set its priority, or is no
    // longer the one created at `creation`.
    virtual std::unique_ptr<ProcessusOuvert> ouvrirProcessus(std::uint32_t pid,
                                                             std::uint64_t creation) = 0;
};

inline constexpr const char* texteOutilMuet = "l'outil ne répond pas";

// The text of a failed exit, shared by every backend.
std::string texteStatutSortie(unsigned long code);
