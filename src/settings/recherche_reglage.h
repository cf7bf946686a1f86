#pragma once
// A setting of the list found by its identifier.
#include "settings/reglage.h"

#include <memory>
#include <string>

// The position in the settings list, -1 when no setting has that identifier.
int indexReglage(const std::string& id);
// None when no setting has that identifier.
std::shared_ptr<Reglage> reglageParId(const std::string& id);
// The processor's second boost ceiling (efficiency cores): no catalogue entry, yet its change
// keeps a backup that undo-all puts back.
std::shared_ptr<Reglage> reglageBoostSecondaire();
