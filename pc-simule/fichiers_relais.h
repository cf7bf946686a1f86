/*
 * Passes arguments, results and errors through unchanged, so paths mean whatever the target makes
 * of them. A derived class sees only the calls made through the relay: when the target calls one
 * of its own methods, that call does not come back to the override.
 */
#pragma once
// A files service that hands every call to another one, owned elsewhere. A wrapper that
// watches a few calls derives from it and overrides only those.
#include "plateforme/fichiers.h"

class FichiersRelais : public ServiceFichiers {
  public:
    explicit FichiersRelais(ServiceFichiers& cible) : cible_(cible) {}
    bool existe(const std::string& chemin) override { return cible_.existe(chemin); }
    Resultat<std::string> lire(const std::string& chemin) override { return cible_.lire(chemin); }
    Statut ecrireAtomique(const std::string& chemin, const std::string& contenu) override {
        return cible_.ecrireAtomique(chemin, contenu);
    }
    Statut ecrireNouveau(const std::string& chemin, const std::string& contenu) override {
        return cible_.ecrireNouveau(chemin, contenu);
    }
    // The writer comes straight from the target and belongs to the caller. Overriding this method
    // shows the creation only; following the later writes takes a wrapper around the returned
    // object as well.
    Resultat<std::unique_ptr<FichierEcrit>> creerEcrit(const std::string& chemin) override {
        return cible_.creerEcrit(chemin);
    }
    Statut renommer(const std::string& de, const std::string& vers) override {
        return cible_.renommer(de, vers);
    }
    Resultat<std::vector<EntreeDossier>> lister(const std::string& dossier) override {
        return cible_.lister(dossier);
    }
    std::optional<EntreeDossier> decrire(const std::string& chemin) override {
        return cible_.decrire(chemin);
    }
    Statut supprimer(const std::string& chemin) override { return cible_.supprimer(chemin); }
    Statut supprimerFichierTrouve(const std::string& chemin) override {
        return cible_.supprimerFichierTrouve(chemin);
    }
    Statut supprimerLienTrouve(const std::string& chemin) override {
        return cible_.supprimerLienTrouve(chemin);
    }
    Statut supprimerDossierVide(const std::string& chemin) override {
        return cible_.supprimerDossierVide(chemin);
    }
    std::string cheminLong(const std::string& chemin) override { return cible_.cheminLong(chemin); }
    Resultat<std::string> cheminFinal(const std::string& chemin) override {
        return cible_.cheminFinal(chemin);
    }
    Statut creerDossiers(const std::string& chemin) override {
        return cible_.creerDossiers(chemin);
    }
    std::vector<std::string> disquesFixes() override { return cible_.disquesFixes(); }

  private:
    // The target must outlive the relay, since a reference does not extend its life. It cannot be
    // changed after construction.
    ServiceFichiers& cible_;
};
