#pragma once
// Owners of the kernel handles the backend uses.
#include "plateforme/windows/poignee.h"

#include <windows.h>

using PoigneeNoyau = Poignee<HANDLE, CloseHandle>;

// CreateFileW reports failure with INVALID_HANDLE_VALUE rather than null.
inline PoigneeNoyau fichierOuvert(HANDLE h) {
    return PoigneeNoyau(h == INVALID_HANDLE_VALUE ? nullptr : h);
}
