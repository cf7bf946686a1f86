#pragma once
// The system settings the program offers, in the order they are shown and processed.
#include "settings/processeur.h"
#include "settings/reglage.h"

#include <memory>
#include <vector>

using listeReglages = std::vector<std::shared_ptr<Reglage>>;

// The recommendations that depend on the PC are decided here, once.
listeReglages catalogue(const infosProcesseur& cpu, bool wifi);
// For this PC.
listeReglages catalogue();
