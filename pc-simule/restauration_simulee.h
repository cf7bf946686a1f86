#pragma once
// Windows restore points as PowerShell's cmdlets give them: creation with the once-a-day
// limit (lifted by the registry value the program sets to 0), listing, restoring. Kept under
// "outils" > "powershell" > "restauration": "protection" (system protection on), "minute" (the
// simulated clock), "points" [{"numero", "minute", "description"}], "restaure" (the number
// last restored).
#include "outil_simule.h"

#include <string>

ReponseOutil creerPointSimule(json& etat, const EffetsOutil& effets);
ReponseOutil listerPointsSimule(json& etat);
ReponseOutil restaurerPointSimule(json& etat, const std::string& script);
