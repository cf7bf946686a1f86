#include "plateforme/windows/ntdll.h"
#include "plateforme/windows/liaison.h"

const FonctionsNt& fonctionsNt() {
    static const FonctionsNt fonctions = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return FonctionsNt{fonctionDe<InterrogerSysteme>(ntdll, "NtQuerySystemInformation"),
                           fonctionDe<ReglerSysteme>(ntdll, "NtSetSystemInformation")};
    }();
    return fonctions;
}
