#pragma once
// The demo PC's games: launcher records in the registry and the games' files on its drives
// (fixtures/jeux-demo.reg and fixtures/jeux-demo/). scripts/prefixe.sh lays out the same
// files in a Wine prefix.
#include "pc_simule.h"

// Executables are sparse files of their listed size.
Statut installerJeuxDemo(PCSimule& pc);
// Fixture `nom`: `nom`.reg into the registry, the files of `nom`/fichiers copied, and the
// files `nom`/arbre.txt lists ("size path" lines) made sparse.
Statut installerFixtureFichiers(PCSimule& pc, const std::string& nom);
// Where a fixture path ("C/...", "%LOCALAPPDATA%/...") lands on the simulated PC.
std::string cheminFixtureJeu(PCSimule& pc, const std::string& chemin);
