#include "plateforme/windows/ntdll.h"

namespace {
template <class Fonction>
Fonction chercher(HMODULE module, const char* nom) {
    if (!module) return nullptr;
    // Through the one function pointer type every other one may come from.
    using Adresse = void (*)();
    return reinterpret_cast<Fonction>(reinterpret_cast<Adresse>(GetProcAddress(module, nom)));
}
}  // namespace

const FonctionsNt& fonctionsNt() {
    static const FonctionsNt fonctions = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return FonctionsNt{chercher<InterrogerSysteme>(ntdll, "NtQuerySystemInformation"),
                           chercher<ReglerSysteme>(ntdll, "NtSetSystemInformation")};
    }();
    return fonctions;
}
