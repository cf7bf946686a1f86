#pragma once
// Real files for the simulated PC, inside each test's temporary folder.
#include "plateforme/fichiers.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

class FichiersPosix : public ServiceFichiers {
  public:
    // With `racine`, a Windows path "X:\a\b" names `racine`/lecteurs/X/a/b, so the program's
    // drive paths stay inside the test's folder; paths under `racine` are left as they are.
    explicit FichiersPosix(std::string racine = {}) : racine_(std::move(racine)) {}

    bool existe(const std::string& chemin) override;
    Resultat<std::string> lire(const std::string& chemin) override;
    Statut ecrireAtomique(const std::string& chemin, const std::string& contenu) override;
    Statut ecrireNouveau(const std::string& chemin, const std::string& contenu) override;
    Resultat<std::unique_ptr<FichierEcrit>> creerEcrit(const std::string& chemin) override;
    Statut renommer(const std::string& de, const std::string& vers) override;
    Resultat<std::vector<EntreeDossier>> lister(const std::string& dossier) override;
    std::optional<EntreeDossier> decrire(const std::string& chemin) override;
    Statut supprimer(const std::string& chemin) override;
    // Refused on a link, a folder, a read-only file or a file held (`verrouiller`).
    Statut supprimerFichierTrouve(const std::string& chemin) override;
    Statut supprimerLienTrouve(const std::string& chemin) override;
    Statut supprimerDossierVide(const std::string& chemin) override;
    // Short names given by `definirNomCourt` made long.
    std::string cheminLong(const std::string& chemin) override;
    // A drive path when the links lead into the test folder's drives; refused when they lead
    // out of them, as Wine gives such a file no drive path.
    Resultat<std::string> cheminFinal(const std::string& chemin) override;
    Statut creerDossiers(const std::string& chemin) override;
    // The drives under the test folder's "lecteurs" that exist.
    std::vector<std::string> disquesFixes() override;

    // Where the program's path lands on this machine's file system. A drive path is found
    // as Windows finds it: by its short names too, and in any letter case.
    std::string local(const std::string& chemin) const;

    // The next `nombre` reads of `chemin` fail, as while another program holds the file
    // open; its replacement still succeeds.
    void refuserLectures(const std::string& chemin, int nombre);
    // Another program holds `chemin` open without leave to delete it.
    void verrouiller(const std::string& chemin);
    // `chemin` is the image of a running process: it cannot be replaced or deleted, but it
    // can be renamed, as Windows allows.
    void executer(const std::string& chemin);
    void deverrouiller(const std::string& chemin);
    // `court` (a whole path, e.g. "C:\\PROGRA~1") names the same as `long_`.
    void definirNomCourt(const std::string& court, const std::string& long_);

  private:
    std::string racine_;
    std::mutex verrou_;
    std::map<std::string, int> lecturesRefusees_;
    std::set<std::string> verrouilles_;
    std::set<std::string> executables_;
    mutable std::mutex verrouNoms_;
    std::map<std::string, std::string> nomsCourts_;

    std::string nomsLongs(const std::string& chemin) const;
    bool enCours(const std::string& natif);
};
