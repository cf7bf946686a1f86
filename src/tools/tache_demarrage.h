#pragma once
// The logon task that starts the program elevated: written through schtasks from an XML
// file, and read back from the system's task store.
#include "plateforme/resultat.h"
#include "tools/definition_tache.h"

#include <optional>
#include <string>

// The running executable with its links followed, as it is when that fails.
Resultat<std::string> executableDemarrage();
// The task as the store holds it; none when it is missing or unreadable.
std::optional<TacheLue> tacheEnregistree();
// On: registers the task unless the store already holds it as it should be, then reads it
// back. Off: as `supprimerTacheDemarrage`.
Statut ecrireTacheDemarrage(bool on);
// At start: the task written when the wish ("demarrage", absent counts as true) allows it;
// with the wish false nothing is written.
Statut verifierTacheDemarrage();
// Removes the task when it starts this program; another program's task of that name stays.
Statut supprimerTacheDemarrage();
