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

// How long a tool may run when its caller names no limit of its own.
constexpr std::chrono::milliseconds delaiOutil = std::chrono::minutes(2);

// Runs a tool hidden and waits for it, for at most `delai`; output of stdout and stderr
// interleaved.
SortieOutil lancer(const std::string& programme, const std::vector<std::string>& arguments,
                   std::chrono::milliseconds delai = delaiOutil);
// Put in front of a PowerShell script whose output is read: PowerShell otherwise writes to a
// pipe in the console's code page, not UTF-8.
inline const std::string prefixeUtf8 = "[Console]::OutputEncoding=[Text.Encoding]::UTF8;";
// A PowerShell script with errors silenced and its output in UTF-8; the output trimmed.
std::string ps(const std::string& script, std::chrono::milliseconds delai = delaiOutil);
// An application's own uninstaller, started with a raw command line and the rights of
// `jeton`, waited for at most `delai`: past it, it is ended with what it started.
Statut executer(const std::string& programme, const std::string& ligneDeCommande, Jeton jeton,
                std::chrono::milliseconds delai);
// True for the error `executer` or `lancer` gives when the time limit ran out.
bool delaiDepasse(const Statut& statut);
// The raw command line that runs a command through cmd.exe.
std::string ligneExecuter(const std::string& ligneDeCommande);

// UTF-16 copy of a UTF-8 text, none when the text holds a zero character.
std::optional<std::u16string> u16(const std::string& texte);

void message(const std::string& texte);
void ouvrir(const std::string& cible, const std::string& parametres);
bool relancerEnAdmin(const std::string& parametres = {});
void initDPI();
bool initGDIPlus();
std::unique_ptr<Image> chargerImage(const Octets& octets);

// Display scale factor set by initDPI; 1.0 until then.
extern float echelle;
