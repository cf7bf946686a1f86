#pragma once
// One parameter of the active power plan, for operation on mains power.
#include "core/donnees.h"
#include "settings/reglage.h"

#include <cstdint>
#include <optional>

struct sauvegardePowercfg {
    std::string Plan;
    std::uint32_t Valeur = 0;
};

void to_json(json& j, const sauvegardePowercfg& s);
void from_json(const json& j, sauvegardePowercfg& s);

class reglagePowercfg : public reglageDecrit {
  public:
    reglagePowercfg(InfoReglage info, std::string sous, std::string param, std::uint32_t valeur);

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;

    // The mains-power value for the plan; none when the tool cannot show it.
    std::optional<std::uint32_t> lire(const std::string& plan) const;
    Statut ecrire(const std::string& plan, std::uint32_t valeur) const;

  private:
    std::string sous_;
    std::string param_;
    std::uint32_t valeur_;
};
