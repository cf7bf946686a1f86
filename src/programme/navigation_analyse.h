#pragma once
// Where the findings' buttons lead. The pages define these (screens), since this layer may
// not include them.
#include <string>

// The overclock page on the tab of that label ("RÉGLAGES GPU", "ASSISTANT BIOS",
// "VENTILATEUR"); an unknown label opens the page as it was.
void ouvrirOngletOC(const std::string& libelle);
// The optimisations page on its last tab, where game mode's card is.
void ouvrirOngletPartie();
