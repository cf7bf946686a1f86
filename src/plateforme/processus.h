#pragma once
// Child processes, always hidden and without a console window.
#include "plateforme/resultat.h"

#include <chrono>
#include <memory>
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

class ServiceProcessus {
  public:
    virtual ~ServiceProcessus() = default;
    // `programme` is a tool name ("powercfg") resolved in the system folders only,
    // or a full path. Arguments are quoted by the standard Windows rules.
    virtual SortieOutil lancer(const std::string& programme,
                               const std::vector<std::string>& arguments) = 0;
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
};

// The text of a failed exit, shared by every backend.
std::string texteStatutSortie(unsigned long code);
