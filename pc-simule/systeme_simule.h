#pragma once
// Facts of the simulated PC and its running process, each settable by the tests.
#include "plateforme/systeme.h"

#include <condition_variable>
#include <map>
#include <mutex>

class SystemeSimule : public ServiceSysteme {
  public:
    // The known folders and the temporary folder are created under `racine`.
    explicit SystemeSimule(const std::string& racine);

    bool estAdministrateur() override;
    std::string variable(const std::string& nom) override;
    std::optional<std::string> dossier(DossierConnu quel) override;
    std::string cheminExecutable() override;
    std::vector<std::string> arguments() override;
    std::optional<EtatMemoire> memoire() override;
    std::optional<EspaceDisque> espaceDisque(const std::string& racine) override;
    std::optional<TempsSysteme> tempsSysteme() override;
    std::unique_ptr<VerrouInstance> verrouInstance(int attenteMs) override;
    std::int64_t heureUnix() override;
    std::optional<std::vector<std::uint8_t>> ensemblesProcesseurs() override;
    std::optional<std::uint8_t> drapeauBatterie() override;
    ReponseAdaptateurs adaptateursReseau(std::uint32_t taille) override;

    void definirAdministrateur(bool oui);
    // Names without regard to case, as in Windows; an empty value removes the variable.
    void definirVariable(const std::string& nom, const std::string& valeur);
    void definirDossier(DossierConnu quel, std::optional<std::string> chemin);
    void definirCheminExecutable(std::string chemin);
    void definirArguments(std::vector<std::string> arguments);
    void definirMemoire(std::optional<EtatMemoire> etat);
    // `racine` as the program asks for it, e.g. "C:\".
    void definirEspaceDisque(const std::string& racine, std::optional<EspaceDisque> espace);
    void definirTempsSysteme(std::optional<TempsSysteme> temps);
    void definirHeureUnix(std::int64_t heure);
    // While another copy holds the instance lock, newcomers wait, then give up; releasing it
    // lets a waiting newcomer in.
    void definirAutreCopie(bool active);
    bool verrouInstanceTenu() const;

  private:
    class Verrou;

    mutable std::mutex verrou_;
    std::condition_variable instanceLibre_;
    bool administrateur_ = true;
    std::map<std::u16string, std::string> variables_;
    std::map<DossierConnu, std::string> dossiers_;
    std::string executable_;
    std::vector<std::string> arguments_;
    std::optional<EtatMemoire> memoire_;
    std::map<std::u16string, EspaceDisque> disques_;
    std::optional<TempsSysteme> temps_;
    std::int64_t heure_ = 0;
    bool autreCopie_ = false;
    bool tenu_ = false;
};
