#pragma once
// A setting made of registry values.
#include "settings/registre.h"
#include "settings/reglage.h"

#include <functional>
#include <vector>

// Backup of one registry value, as found just before the first application.
struct sauvegardeReg {
    std::string Root;
    std::string Path;
    std::string Name;
    RegValue Valeur;
    // The highest key of Path that the first application created; empty when Path existed.
    std::string CleCreee = {};
};

void to_json(json& j, const sauvegardeReg& s);
void from_json(const json& j, sauvegardeReg& s);

// Where a generated value list may write, whatever the PC holds today: the named values of
// the base key or of any key below it.
struct BaseCle {
    std::string Root;
    std::string Path;
    std::vector<std::string> Noms;
};

class reglageRegistre : public reglageDecrit {
  public:
    // The list is produced anew on every call; empty means not available on this PC.
    // `bases` are the keys a generated list writes under; a fixed list needs none.
    reglageRegistre(InfoReglage info, std::function<std::vector<valeurReg>()> valeurs,
                    std::vector<BaseCle> bases = {});

    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;

  private:
    std::function<std::vector<valeurReg>()> valeurs_;
    std::vector<BaseCle> bases_;
};

// Each value restored or deleted, in order; the first failure stops.
Statut restaurerValeurs(const std::vector<sauvegardeReg>& valeurs);
// Writes a recorded backup back: each value restored or deleted, in order, each refused
// unless `permis` allows its location. The first failure stops and keeps the backup.
Statut restaurerSauvegardeReg(const std::string& id,
                              const std::function<bool(const sauvegardeReg&)>& permis);
// The shortest leading part of the path that does not exist yet: the first key a write there
// creates; empty when the path exists.
std::string premiereCleAbsente(const std::string& root, const std::string& chemin);
// Deletes the keys of the path from its end up to `creee`, as long as undo left them empty.
Statut retirerClesCreees(const std::string& root, const std::string& chemin,
                         const std::string& creee);
// Whether the key path lies under the base key, or is the base key itself.
bool sousCle(const std::string& chemin, const std::string& base);
