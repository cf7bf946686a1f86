#pragma once
// The colours every page draws with.
#include "plateforme/surface.h"

namespace palette {
inline constexpr Couleur blanc = 0xFFF4F2FA;  // titles and figures
inline constexpr Couleur pale = 0xFFB9B4D6;   // body text
inline constexpr Couleur gris = 0xFF8E8AA0;   // secondary text
inline constexpr Couleur terne = 0xFF6E6886;  // footnotes
inline constexpr Couleur accent = 0xFFA78BFA;
inline constexpr Couleur vert = 0xFF22D3A0;
inline constexpr Couleur ambre = 0xFFF5A524;
inline constexpr Couleur rouge = 0xFFFF5B73;
}  // namespace palette
