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

struct ProcessusSimuleVivant {
    std::uint32_t pid = 0;
    std::uint64_t creation = 0;
    std::string nom;
    std::uint32_t classe = classePriorite::normale;
    // The system refuses to open it (another user's, protected).
    bool protege = false;
};

class ProcessusSimule : public ServiceProcessus {
  public:
    SortieOutil lancer(const std::string& programme,
                       const std::vector<std::string>& arguments) override;
    // The handler runs on a worker of its own: a handler that hangs past `delai` is left to
    // end alone, as a stand-in tool the real backend would end.
    SortieOutil lancerDansLeDelai(const std::string& programme,
                                  const std::vector<std::string>& arguments,
                                  std::chrono::milliseconds delai) override;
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
    std::vector<ProcessusVu> instantaneProcessus() override;
    std::unique_ptr<ProcessusOuvert> ouvrirProcessus(std::uint32_t pid,
                                                     std::uint64_t creation) override;

    // The processes that run, by executable file name: stand-ins for games. Each gets an
    // identifier and a creation time of its own and the normal priority class.
    void definirProcessus(std::vector<std::string> noms);
    void definirVivants(std::vector<ProcessusSimuleVivant> vivants);
    std::vector<ProcessusSimuleVivant> vivants() const;
    // Runs, outside the PC's lock, each time the program opens a process, before it is
    // looked up: a test changes the table or holds the caller there.
    void surOuverture(std::function<void(std::uint32_t pid)> action);
    // The same when the program takes the process list, before it is taken.
    void surInstantane(std::function<void()> action);

    // Changes a running process's class; false when it is gone or another holds its
    // identifier now.
    bool changerClasse(std::uint32_t pid, std::uint64_t creation, std::uint32_t classe);
    std::optional<std::uint32_t> classe(std::uint32_t pid, std::uint64_t creation) const;

  private:
    // Records the call; none when no handler knows the program.
    std::optional<GestionnaireOutil> enregistrer(AppelOutil appel);

    mutable std::mutex verrou_;
    std::map<std::string, GestionnaireOutil> gestionnaires_;
    std::vector<AppelOutil> appels_;
    std::vector<ProcessusSimuleVivant> processus_{
        {4, 1004, "System"}, {8, 1008, "explorer.exe"}, {12, 1012, "svchost.exe"}};
    std::function<void(std::uint32_t)> surOuverture_;
    std::function<void()> surInstantane_;
};
