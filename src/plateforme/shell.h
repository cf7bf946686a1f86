#pragma once
// Shell and message-box services.
#include "plateforme/resultat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the recycle bins of all drives hold together.
struct ContenuCorbeille {
    std::int64_t elements = 0;
    std::int64_t octets = 0;
};

// Where an entry sent to the Recycle Bin went. One the bin cannot hold (larger than its room)
// the shell deletes for good only once the user agreed to its question; refused, it stays.
enum class sortieCorbeille { corbeille, definitive, gardee };
// One line of the file dialog's type list: "Jeux (*.exe)" showing the files "*.exe".
struct FiltreFichier {
    std::string libelle;
    std::string motif;
    bool operator==(const FiltreFichier&) const = default;
};

class ServiceShell {
  public:
    virtual ~ServiceShell() = default;
    // Error message box titled "Vellumtide", owned by the main window when there is one.
    virtual void message(const std::string& texte) = 0;
    // "open" verb; empty parameters are passed as none. The result is not checked.
    virtual void ouvrir(const std::string& cible, const std::string& parametres) = 0;
    // Starts the program's own executable again with the "runas" verb and these parameters
    // (none when empty).
    virtual bool relancerEnAdmin(const std::string& parametres) = 0;
    // Brings the window of another running copy to the front.
    virtual void montrerAutreInstance() = 0;
    // The open-file dialog, modal on the main window, for one file that must exist. The
    // process's working folder is left as it was. Empty when cancelled or failed, and without
    // a dialog when a text holds a NUL.
    virtual std::string choisirFichier(const std::string& titre,
                                       const std::vector<FiltreFichier>& filtres) = 0;
    // The recycle bins of all drives; none when the query fails.
    virtual std::optional<ContenuCorbeille> corbeille() = 0;
    // Whether the drive of `chemin` has a Recycle Bin.
    virtual bool aUneCorbeille(const std::string& chemin) = 0;
    // Moves a file or folder, links inside it moved as links, to the Recycle Bin of its
    // drive. An error, and nothing deleted, when that drive has none.
    virtual Resultat<sortieCorbeille> versCorbeille(const std::string& chemin) = 0;
    // Empties them for good, without confirmation, progress window or sound.
    virtual Statut viderCorbeille() = 0;
};
