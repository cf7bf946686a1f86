#pragma once
// Files, named by UTF-8 paths (converted to UTF-16 only inside the Windows backend).
#include "plateforme/resultat.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One name in a folder, as the folder holds it: a link (a reparse point on Windows) is
// described as itself, never as what it points at.
struct EntreeDossier {
    std::string nom;
    bool dossier = false;
    bool lien = false;
    bool lectureSeule = false;
    std::uint64_t taille = 0;  // files only
    std::int64_t modifie = 0;  // last write, Unix seconds
};

// A file being written by its only writer; other programs may read it, none may write,
// rename or delete it meanwhile. Destroyed unfinished, it is closed as it is.
class FichierEcrit {
  public:
    virtual ~FichierEcrit() = default;
    virtual Statut ecrire(std::string_view octets) = 0;
    // Flushed to the disk, then closed: only then may it be renamed into place.
    virtual Statut terminer() = 0;
};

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
    // Creates `chemin` to be written piece by piece, under the same rules as `ecrireNouveau`.
    virtual Resultat<std::unique_ptr<FichierEcrit>> creerEcrit(const std::string& chemin) = 0;
    virtual Statut renommer(const std::string& de, const std::string& vers) = 0;
    // The folder's entries without "." and "..", in no set order.
    virtual Resultat<std::vector<EntreeDossier>> lister(const std::string& dossier) = 0;
    // `chemin` itself, not what a link there points at; none when nothing is there.
    virtual std::optional<EntreeDossier> decrire(const std::string& chemin) = 0;
    // Deletes a file (a link itself, never its target).
    virtual Statut supprimer(const std::string& chemin) = 0;
    // Deletes the file a walk found, as the handle opened on that very name shows it: refused
    // when it is a link or a folder, or when another program holds it without leave to delete.
    virtual Statut supprimerFichierTrouve(const std::string& chemin) = 0;
    // Deletes the link a walk found, itself and never what it points at: refused when the
    // entry is no link.
    virtual Statut supprimerLienTrouve(const std::string& chemin) = 0;
    // Deletes a folder that is empty and is no link, checked the same way.
    virtual Statut supprimerDossierVide(const std::string& chemin) = 0;
    // `chemin` with its short (8.3) names made long and without trailing separators, so that
    // one folder has one name; as given where it cannot be resolved. A drive root keeps its
    // separator.
    virtual std::string cheminLong(const std::string& chemin) = 0;
    // `chemin` with every link on the way followed, as the system opens it; an error when
    // nothing is there, or when the file is reached through no drive letter.
    virtual Resultat<std::string> cheminFinal(const std::string& chemin) = 0;
    // The folder and any missing parent; success when it is already there.
    virtual Statut creerDossiers(const std::string& chemin) = 0;
    // The roots of the fixed drives ("C:\\"), A to Z.
    virtual std::vector<std::string> disquesFixes() = 0;
};
