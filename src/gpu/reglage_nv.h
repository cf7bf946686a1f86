#pragma once
// A 32-bit setting of the NVIDIA driver's base profile, so it applies to every application.
#include "core/donnees.h"
#include "settings/reglage.h"

#include <cstdint>

// The setting as it was before the program first changed it.
struct sauvegardeLimite {
    bool Existait = false;
    std::uint32_t Valeur = 0;  // 0 when absent
};

void to_json(json& j, const sauvegardeLimite& s);
void from_json(const json& j, sauvegardeLimite& s);

class reglageNV : public reglageDecrit {
  public:
    reglageNV(InfoReglage info, std::uint32_t id, std::uint32_t valeur)
        : reglageDecrit(std::move(info)), id_(id), valeur_(valeur) {}

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;

  private:
    std::uint32_t id_;
    std::uint32_t valeur_;
};

// What undo does when the driver refuses to delete a setting that was absent before.
enum class siSuppressionRefusee { echouer, ecrireZero };

// Puts the driver setting back as the backup under `cle` records, then removes the backup.
// Without a backup nothing is done, not even a session opened.
Statut remettreReglageNV(const std::string& cle, std::uint32_t identifiant,
                         siSuppressionRefusee repli);
