#pragma once
// Child processes of the simulated PC: every call is recorded and answered by the handler
// registered for the tool.
#include "outil_simule.h"
#include "plateforme/processus.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

using GestionnaireOutil = std::function<ReponseOutil(const AppelOutil&)>;

class ProcessusSimule : public ServiceProcessus {
  public:
    SortieOutil lancer(const std::string& programme,
                       const std::vector<std::string>& arguments) override;
    SortieOutil lancerAvecVariables(const std::string& programme,
                                    const std::vector<std::string>& arguments,
                                    const VariablesEnvironnement& variables) override;
    // The handler runs when the caller waits, so a test can hold the child "running".
    Resultat<std::unique_ptr<ProcessusDemarre>> demarrerBrut(
        const std::string& programme, const std::string& ligneDeCommande) override;

    // Answers later calls of the tool, however the program is spelt ("PowerShell.exe",
    // a full path…); replaces an earlier handler.
    void definir(const std::string& outil, GestionnaireOutil gestionnaire);
    // The tool is then missing from the PC: starting it fails.
    void retirer(const std::string& outil);
    std::vector<AppelOutil> appels() const;
    std::vector<std::string> nomsProcessus() override;
    // The processes that run, by executable file name: stand-ins for games.
    void definirProcessus(std::vector<std::string> noms);

  private:
    // Records the call; none when no handler knows the program.
    std::optional<GestionnaireOutil> enregistrer(AppelOutil appel);

    mutable std::mutex verrou_;
    std::map<std::string, GestionnaireOutil> gestionnaires_;
    std::vector<AppelOutil> appels_;
    std::vector<std::string> processus_{"System", "explorer.exe", "svchost.exe"};
};
