#pragma once
// Recipes that set a game's own graphics settings file to minimum, and the setting that
// applies one and puts the files back byte for byte.
#include "games/editions.h"
#include "games/jeu.h"
#include "settings/reglage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Files below `base`; a segment of `relatif` may hold "*" and "?" (every user, every profile).
struct motifFichier {
    std::string base;
    std::string relatif;
};

struct configJeu {
    std::string desc;
    std::vector<motifFichier> motifs;
    modification modifier;
    bool creer = false;  // the one file may be created (Garry's Mod)
    // The executables of the recipe's row, lower case; a final "*" stands for any ending.
    std::vector<std::string> executables;

    // The files that exist now, pattern by pattern (with `creer`, the fixed path always).
    std::vector<std::string> fichiers() const;
    // A path one of the patterns gives: undo writes nowhere else.
    bool admet(const std::string& chemin) const;
    // Some folder or the file below the pattern's base is a link (a reparse point).
    bool parUnLien(const std::string& chemin) const;
};

std::optional<configJeu> configPourJeu(const std::string& nom, const std::string& chemin,
                                       bool perso, std::uint32_t appID);

// A running process has the game's executable name, or that of another edition its
// graphics recipe's row names: either keeps its settings files.
bool jeuOuvert(const Jeu& jeu);
std::string dossierDocuments();
// The game's "garrysmod" folder, found from its executable's folder and three parents.
std::string dossierGMod(const std::string& executable);

class reglageConfigJeu : public Reglage {
  public:
    reglageConfigJeu(Jeu jeu, configJeu cfg);
    Statut Annuler() override;
    Statut Appliquer() override;
    bool EstActif() override;
    InfoReglage Info() override;
    std::string id() const;

  private:
    Statut verifierFerme(const std::string& texte) const;

    Jeu jeu;
    configJeu cfg;
};

// The setting of a "jeu-gfx:" backup, rebuilt from its ID; none when no recipe fits.
std::unique_ptr<Reglage> reglageConfigDeSauvegarde(const std::string& id);
