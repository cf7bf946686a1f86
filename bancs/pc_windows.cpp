#include "pc_du_banc.h"
#include "plateforme/windows/plateforme_windows.h"

Plateforme plateformeDuBanc() { return plateformeWindows(); }

bool preparerPireCas() { return false; }
