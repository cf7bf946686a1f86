#pragma once
// The raw bytes of one of the executable's own RCDATA resources.
#include <cstdint>
#include <span>

// Empty when the resource is missing. The bytes live as long as the module: never freed.
std::span<const std::uint8_t> ressourceBrute(const wchar_t* nom);
