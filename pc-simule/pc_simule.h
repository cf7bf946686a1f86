#pragma once
// The simulated PC: one object owning its registry, its tools and its facts. The program
// reaches it through the bundle `plateforme()` gives; the test keeps the PC to change it and
// to look at what the program did.
#include "ecrans_simules.h"
#include "fenetre_simulee.h"
#include "fichiers_posix.h"
#include "graphique_simule.h"
#include "http_simule.h"
#include "installation_simulee.h"
#include "nvidia_simule.h"
#include "outil_simule.h"
#include "plateforme/plateforme.h"
#include "processus_simule.h"
#include "registre_simule.h"
#include "reseau_simule.h"
#include "shell_simule.h"
#include "systeme_simule.h"
#include "tubes_simules.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

class PCSimule {
  public:
    // The PC's files (known folders, temporary folder) live under `racine`.
    explicit PCSimule(const std::string& racine);

    const std::string& racine() const { return racine_; }
    RegistreSimule& registre() { return registre_; }
    ProcessusSimule& processus() { return processus_; }
    SystemeSimule& systeme() { return systeme_; }
    FichiersPosix& fichiers() { return fichiers_; }
    ShellSimule& shell() { return shell_; }
    GraphiqueSimule& graphique() { return graphique_; }
    FenetreSimulee& fenetre() { return fenetre_; }
    NvidiaSimule& nvidia() { return nvidia_; }
    ReseauSimule& reseau() { return reseau_; }
    HttpSimule& http() { return http_; }
    EcransSimules& ecrans() { return ecrans_; }
    TubesSimules& tubes() { return tubes_; }
    InstallationSimulee& installation() { return installation_; }

    // Services forwarding to this PC, which must outlive them.
    Plateforme plateforme();

    // Fixture `nom`: its .reg goes into the registry, its .json (when present) becomes the
    // tools' state.
    Statut chargerFixture(const std::string& nom);
    Statut chargerEtatOutils(std::string_view texteJson);
    json etatOutils() const;
    void modifierEtatOutils(const std::function<void(json&)>& modification);
    // Calls of the simulated tools, in order: {"programme", "arguments"} each.
    json journal() const;

  private:
    std::string racine_;
    RegistreSimule registre_;
    ProcessusSimule processus_;
    SystemeSimule systeme_;
    FichiersPosix fichiers_;
    ShellSimule shell_{fichiers_};
    GraphiqueSimule graphique_;
    FenetreSimulee fenetre_;
    ReseauSimule reseau_;
    HttpSimule http_;
    EcransSimules ecrans_;
    TubesSimules tubes_;
    InstallationSimulee installation_{fichiers_};
    mutable std::mutex verrouEtat_;
    json etat_ = json::object();
    // After the state it works on: it goes first.
    NvidiaSimule nvidia_{[this](const std::function<void(json&)>& f) { modifierEtatOutils(f); }};
};

// The folder of the fixtures: the source tree's, or VELLUMTIDE_FIXTURES where the source tree
// cannot be seen (the unit tests under Wine, in a prefix without the Z: drive).
std::string dossierFixtures();
