#pragma once
// The logon task's removal, on its own so that the task's owner can take it over.
#include "plateforme/resultat.h"

// schtasks /Delete of the logon task, within a time limit.
Statut retirerTacheDemarrage();
