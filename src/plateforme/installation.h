#pragma once
// What the program needs of the system to install itself and to go again.
#include "plateforme/processus.h"
#include "plateforme/resultat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A file as the file system knows it, whatever name reaches it: a short name, another case,
// a "\\?\" form or a link all give the same identity.
struct IdentiteFichier {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    bool operator==(const IdentiteFichier&) const = default;
};

// A shell link's fields.
struct Raccourci {
    std::string cible;
    std::string dossierTravail;
    std::string icone;
    int indexIcone = 0;
    std::string description;
    bool operator==(const Raccourci&) const = default;
};

class ServiceInstallation {
  public:
    virtual ~ServiceInstallation() = default;
    // None when nothing can be opened at `chemin`.
    virtual std::optional<IdentiteFichier> identite(const std::string& chemin) = 0;
    // The path with short (8.3) names where the file system keeps them, else as given.
    virtual std::string cheminCourt(const std::string& chemin) = 0;
    // Owner Administrators; only Administrators and SYSTEM may change the folder or anything
    // below it, users read and execute; nothing inherited from above.
    virtual Statut protegerDossier(const std::string& dossier) = 0;
    // Whether the folder's access is exactly what `protegerDossier` sets.
    virtual bool dossierProtege(const std::string& dossier) = 0;
    // Creates or replaces the shell link `lien` (IShellLinkW, saved through IPersistFile).
    virtual Statut creerRaccourci(const std::string& lien, const Raccourci& raccourci) = 0;
    virtual Resultat<Raccourci> lireRaccourci(const std::string& lien) = 0;
    // Starts `programme` (a full path) as a detached process, outside every job of ours so
    // that it outlives us, with `arguments` quoted by the Windows rules; not awaited.
    virtual Statut demarrerDetache(const std::string& programme,
                                   const std::vector<std::string>& arguments,
                                   const std::string& dossierTravail) = 0;
    // Starts `programme` (a full path) hidden, without a console window, with a raw command
    // line and `variables` added to its environment; not awaited, and it outlives us.
    virtual Statut demarrerCache(const std::string& programme, const std::string& ligneDeCommande,
                                 const VariablesEnvironnement& variables) = 0;
};
