#pragma once
// The registry of the simulated PC, in memory, with the Windows rules the program relies on.
#include "plateforme/registre.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class RegistreSimule : public ServiceRegistre {
  public:
    Resultat<LectureRegistre> lire(Racine racine, const std::string& chemin,
                                   const std::string& nom) override;
    Statut ecrire(Racine racine, const std::string& chemin, const std::string& nom,
                  std::uint32_t type, const Octets& donnees) override;
    Statut supprimer(Racine racine, const std::string& chemin, const std::string& nom) override;
    std::vector<std::string> sousCles(Racine racine, const std::string& chemin) override;
    std::vector<std::string> nomsValeurs(Racine racine, const std::string& chemin) override;
    bool cleExiste(Racine racine, const std::string& chemin) override;
    Statut supprimerCleVide(Racine racine, const std::string& chemin) override;

    // Applies a REGEDIT4 text entirely, or not at all when a line is malformed.
    Statut charger(std::string_view texteReg);
    Statut chargerFichier(const std::string& chemin);
    // REGEDIT4 text of a key and everything under it, or of the whole registry; the same
    // state always gives the same text.
    std::string exporter(Racine racine, const std::string& chemin) const;
    std::string exporter() const;

    // Makes the writes and deletions (a key's: with an empty name) for which `panne` answers an
    // error fail with it, before anything changes; an empty function removes the fault.
    using Panne = std::function<Statut(Racine, const std::string& chemin, const std::string& nom)>;
    void definirPanne(Panne panne);
    // Writes and deletions asked for so far, failed ones included.
    int modifications() const;

    // The key with its sub-keys; a missing key is no error.
    void supprimerCle(Racine racine, const std::string& chemin);

  private:
    struct Valeur {
        std::string nom;
        std::uint32_t type = 0;
        Octets donnees;
    };
    struct Cle {
        std::string nom;
        // Keyed by the name without case: the maps list names as the registry editor does.
        std::map<std::u16string, Valeur> valeurs;
        std::map<std::u16string, std::unique_ptr<Cle>> sousCles;
    };

    Cle& racine(Racine r);
    const Cle& racine(Racine r) const;
    Cle* trouver(Racine r, const std::string& chemin);
    const Cle* trouver(Racine r, const std::string& chemin) const;
    static void poser(Cle& cle, const std::string& nom, std::uint32_t type, const Octets& donnees);
    Cle& creer(Racine r, const std::string& chemin);
    void effacer(Racine r, const std::string& chemin);
    static void exporterCle(const Cle& cle, Racine r, const std::string& chemin,
                            std::string& texte);

    Statut panne(Racine r, const std::string& chemin, const std::string& nom);

    mutable std::mutex verrou_;
    Panne panne_;
    int modifications_ = 0;
    Cle machine_;
    Cle utilisateur_;
};
