#pragma once
// The Task Scheduler as schtasks shows it: a store of task definitions, one file per task
// in the system folder's "Tasks", and the refusals of the real tool.
#include "outil_simule.h"
#include "plateforme/fichiers.h"

#include <string>
#include <string_view>
#include <vector>

// "/Create /TN <name> /XML <file> [/F]" and "/Delete /TN <name> [/F]". Like the real tool:
// refuses a missing or malformed definition, a definition without an action, UTF-8 with a
// byte-order mark, a name holding a character a file name cannot, replacing or deleting
// without /F, deleting a task that is not there. Keeps the definition as Windows does, in
// UTF-16LE with its mark.
ReponseOutil schtasksSimule(ServiceFichiers& fichiers, const std::string& dossierTaches,
                            const std::vector<std::string>& arguments);

// Wine's schtasks keeps a task's registration and settings but leaves its triggers,
// principals and actions empty: `stockee` (what Wine wrote) with those three sections taken
// from `source` (the definition given to /Create). Replacing a task, Wine writes over the
// old file without cutting it: what follows the document's end is dropped.
std::string completerTacheWine(std::string stockee, std::string_view source);
