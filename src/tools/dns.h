#pragma once
// The Windows DNS cache.
#include "plateforme/resultat.h"

// Runs "ipconfig /flushdns" hidden; the tool's failure as an error.
Statut viderCacheDNS();
