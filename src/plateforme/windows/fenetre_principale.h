#pragma once
// The program's main window, owner of message boxes and shell dialogs once it exists.
#include <windows.h>

void definirFenetrePrincipale(HWND fenetre);
HWND fenetrePrincipale();

// The window class, also how a second copy finds the first one's window.
inline constexpr const wchar_t* classeFenetre = L"VellumtideFenetre";
