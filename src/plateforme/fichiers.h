#pragma once
// Files, named by UTF-8 paths (converted to UTF-16 only inside the Windows backend).
#include "plateforme/resultat.h"

#include <string>

class ServiceFichiers {
  public:
    virtual ~ServiceFichiers() = default;
    virtual bool existe(const std::string& chemin) = 0;
    virtual Resultat<std::string> lire(const std::string& chemin) = 0;
    // Writes a temporary file of an unpredictable name in the same folder, flushes it to
    // disk, then replaces `chemin` in one step: readers see the old content or the new one,
    // never a mix. Temporaries of `chemin` left by a killed writer are removed first.
    virtual Statut ecrireAtomique(const std::string& chemin, const std::string& contenu) = 0;
    // Creates `chemin`, which must not exist yet, holding `contenu`. Anything already there,
    // a link above all, makes it fail: a link is never followed.
    virtual Statut ecrireNouveau(const std::string& chemin, const std::string& contenu) = 0;
    virtual Statut renommer(const std::string& de, const std::string& vers) = 0;
};
