#pragma once
// Child processes and the small window, shell and graphics helpers.
#include "plateforme/graphique.h"
#include "plateforme/processus.h"
#include "plateforme/resultat.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Runs a tool hidden and waits for it; output of stdout and stderr interleaved.
SortieOutil lancer(const std::string& programme, const std::vector<std::string>& arguments);
// The same, the tool ended after `delai`: the error then says it did not answer.
SortieOutil lancer(const std::string& programme, const std::vector<std::string>& arguments,
                   std::chrono::milliseconds delai);
// A PowerShell script with errors silenced; its output trimmed.
std::string ps(const std::string& script);
// The same within `delai`; empty output when it ran out, as for a failed run.
std::string ps(const std::string& script, std::chrono::milliseconds delai);
// An application's own uninstall command, through cmd.exe, waited for at most 15 minutes.
Statut executer(const std::string& ligneDeCommande);
Statut executer(const std::string& ligneDeCommande, std::chrono::milliseconds delai);
// True for the error `executer` gives when the time limit ran out.
bool delaiDepasse(const Statut& statut);
// The raw command line `executer` gives cmd.exe.
std::string ligneExecuter(const std::string& ligneDeCommande);

// UTF-16 copy of a UTF-8 text, none when the text holds a zero character.
std::optional<std::u16string> u16(const std::string& texte);

void message(const std::string& texte);
void ouvrir(const std::string& cible, const std::string& parametres);
bool relancerEnAdmin();
void initDPI();
bool initGDIPlus();
std::unique_ptr<Image> chargerImage(const Octets& octets);

// Display scale factor set by initDPI; 1.0 until then.
extern float echelle;
