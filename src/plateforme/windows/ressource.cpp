#include "plateforme/windows/ressource.h"

#include <windows.h>

std::span<const std::uint8_t> ressourceBrute(const wchar_t* nom) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC ressource = FindResourceW(module, nom, RT_RCDATA);
    HGLOBAL chargee = ressource ? LoadResource(module, ressource) : nullptr;
    const void* debut = chargee ? LockResource(chargee) : nullptr;
    if (!debut) return {};
    return {static_cast<const std::uint8_t*>(debut), SizeofResource(module, ressource)};
}
