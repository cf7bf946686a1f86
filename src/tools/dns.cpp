#include "tools/dns.h"

#include "core/win32.h"

Statut viderCacheDNS() { return lancer("ipconfig", {"/flushdns"}).erreur; }
