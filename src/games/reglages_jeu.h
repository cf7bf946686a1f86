#pragma once
// The three per-game Windows settings: high priority, the high-performance graphics card and
// true full screen, each an ordinary registry setting with its own backup.
#include "games/jeu.h"
#include "settings/reglage.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

enum class typeJeu { priorite = 0, gpu = 1, pleinEcran = 2 };

// None when the path is no clean Windows path.
std::unique_ptr<Reglage> reglageJeu(const std::string& nom, const std::string& chemin, bool perso,
                                    std::uint32_t appID, int type);

struct EtatJeu {
    std::array<bool, 3> actif{};
    // A backup exists: undo stays reachable even when the setting no longer shows in force.
    std::array<bool, 3> annulable{};
};
std::vector<EtatJeu> etatJeux(const std::vector<Jeu>& jeux);

// The IDs of every per-game backup of the data file ("jeu-*").
std::vector<std::string> sauvegardesJeux();
// The setting a per-game backup belongs to, rebuilt from its ID alone; none for an ID that
// names no such setting.
std::unique_ptr<Reglage> reglageDeSauvegarde(const std::string& id);
