#pragma once
// Registry service: every call opens and closes its own key in the 64-bit view.
#include "plateforme/resultat.h"

#include <cstdint>
#include <string>
#include <vector>

using Octets = std::vector<std::uint8_t>;

enum class Racine { HKLM, HKCU };

struct LectureRegistre {
    bool existe = false;
    std::uint32_t type = 0;
    Octets donnees;
};

class ServiceRegistre {
  public:
    virtual ~ServiceRegistre() = default;
    // A missing key or value is not an error: existe = false.
    virtual Resultat<LectureRegistre> lire(Racine racine, const std::string& chemin,
                                           const std::string& nom) = 0;
    // Creates the intermediate keys.
    virtual Statut ecrire(Racine racine, const std::string& chemin, const std::string& nom,
                          std::uint32_t type, const Octets& donnees) = 0;
    // A missing key or value is success.
    virtual Statut supprimer(Racine racine, const std::string& chemin, const std::string& nom) = 0;
    // Enumerations give what they could read, never an error. Names longer than
    // 255 characters end the sub-key enumeration, as the real registry API does.
    virtual std::vector<std::string> sousCles(Racine racine, const std::string& chemin) = 0;
    virtual std::vector<std::string> nomsValeurs(Racine racine, const std::string& chemin) = 0;
    virtual bool cleExiste(Racine racine, const std::string& chemin) = 0;
    // Deletes the key only when it holds neither values nor sub-keys; a missing key or a key
    // still in use is success and stays as it is.
    virtual Statut supprimerCleVide(Racine racine, const std::string& chemin) = 0;
};
