#pragma once
// The standby memory list: its size and its purge, through the system's memory lists.
#include "plateforme/resultat.h"

#include <cstdint>

// The privilege the lists need; the process keeps it once enabled.
bool activerPrivilege();
// Bytes on the standby list, 0 when the privilege or the query fails.
std::int64_t memoireEnVeille();
// Bytes freed, 0 when the list ended larger than it started.
Resultat<std::int64_t> purgerMemoire();
