#pragma once
// A setting made of registry values.
#include "settings/lieu_reg.h"
#include "settings/reglage.h"

#include <functional>
#include <vector>

class reglageRegistre : public reglageDecrit {
  public:
    // The list is produced anew on every call; empty means not available on this PC.
    // `lieux` are the places a generated list writes; a fixed list is its own.
    reglageRegistre(InfoReglage info, std::function<std::vector<valeurReg>()> valeurs,
                    std::vector<lieuReg> lieux = {});

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;

  private:
    std::function<std::vector<valeurReg>()> valeurs_;
    std::vector<lieuReg> lieux_;
};

// Each value restored or deleted, in order; the first failure stops.
Statut restaurerValeurs(const std::vector<sauvegardeReg>& valeurs);
// Writes a recorded backup back: each value restored or deleted, in order. A backup that does
// not decode, or with any entry outside `lieux`, is refused whole and kept. The first failure
// stops and keeps the backup.
Statut restaurerSauvegardeReg(const std::string& id, const std::vector<lieuReg>& lieux);
// The shortest leading part of the path that does not exist yet: the first key a write there
// creates; empty when the path exists.
std::string premiereCleAbsente(const std::string& root, const std::string& chemin);
// Deletes the keys of the path from its end up to `creee`, as long as undo left them empty.
Statut retirerClesCreees(const std::string& root, const std::string& chemin,
                         const std::string& creee);
// Whether the key path lies under the base key, or is the base key itself.
bool sousCle(const std::string& chemin, const std::string& base);
