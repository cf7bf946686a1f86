#pragma once
// The frozen page: while only a layer over the page moves (the menu's slide, the busy
// spinner, a dialog's fade, a toast's slide), the page and every still layer under the
// moving one are drawn once and copied; the following frames draw only what moves.
#include "interface/ui.h"
#include "plateforme/composition.h"

#include <optional>

// The lowest layer that moves now; none when nothing over the page moves alone.
std::optional<Couche> coucheMobile();
// Called by the full frame when it has drawn everything under `depuis`.
void figerPage(Composition& c, Couche depuis);
// The frozen copy still shows what a full frame would draw under the moving layer.
bool figeeUtilisable();
