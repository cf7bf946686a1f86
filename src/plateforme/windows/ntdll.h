#pragma once
// The native system-information calls, which no import library of the known list offers.
#include <windows.h>

using InterrogerSysteme = LONG(WINAPI*)(ULONG classe, PVOID tampon, ULONG taille, PULONG requis);
using ReglerSysteme = LONG(WINAPI*)(ULONG classe, PVOID tampon, ULONG taille);

struct FonctionsNt {
    InterrogerSysteme interroger = nullptr;
    ReglerSysteme regler = nullptr;
};

// ntdll is in every process before its first instruction runs: its functions are looked up in
// the copy already there, never loaded from anywhere. A missing one stays null.
const FonctionsNt& fonctionsNt();
