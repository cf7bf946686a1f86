#pragma once
// Files the running program cannot delete itself (it runs from one of them) go a few seconds
// after it ends, from a hidden cmd.exe that outlives it.
#include <string>
#include <vector>

// Deletes each file, then the folder when one is named and it is left empty. The paths reach
// the command through its environment, never its command line.
void supprimerApresSortie(const std::vector<std::string>& fichiers, const std::string& dossier);
// The command line that does it, for the variables `variablesSuppression` names.
std::string ligneSuppression(const std::string& systeme, std::size_t nombreFichiers,
                             bool avecDossier);
