#include "plateforme/windows/fenetre_principale.h"

#include <atomic>

namespace {
std::atomic<HWND> principale{nullptr};
}

void definirFenetrePrincipale(HWND fenetre) { principale = fenetre; }

HWND fenetrePrincipale() { return principale; }
