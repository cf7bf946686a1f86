#include "shell_simule.h"

void ShellSimule::message(const std::string& texte) {
    std::lock_guard garde(verrou_);
    messages_.push_back(texte);
}

void ShellSimule::ouvrir(const std::string& cible, const std::string& parametres) {
    std::lock_guard garde(verrou_);
    ouvertures_.push_back({cible, parametres});
}

bool ShellSimule::relancerEnAdmin() {
    std::lock_guard garde(verrou_);
    ++demandesElevation_;
    return elevationAcceptee_;
}

void ShellSimule::montrerAutreInstance() {
    std::lock_guard garde(verrou_);
    ++autreInstanceMontree_;
}

void ShellSimule::definirReponseElevation(bool acceptee) {
    std::lock_guard garde(verrou_);
    elevationAcceptee_ = acceptee;
}

std::vector<std::string> ShellSimule::messages() const {
    std::lock_guard garde(verrou_);
    return messages_;
}

std::vector<Ouverture> ShellSimule::ouvertures() const {
    std::lock_guard garde(verrou_);
    return ouvertures_;
}

int ShellSimule::demandesElevation() const {
    std::lock_guard garde(verrou_);
    return demandesElevation_;
}

int ShellSimule::autreInstanceMontree() const {
    std::lock_guard garde(verrou_);
    return autreInstanceMontree_;
}

std::string ShellSimule::choisirFichier(const std::string& titre, const std::string& filtre) {
    std::lock_guard garde(verrou_);
    dialoguesFichier_.emplace_back(titre, filtre);
    return fichierChoisi_;
}

void ShellSimule::definirFichierChoisi(std::string chemin) {
    std::lock_guard garde(verrou_);
    fichierChoisi_ = std::move(chemin);
}

std::vector<std::pair<std::string, std::string>> ShellSimule::dialoguesFichier() const {
    std::lock_guard garde(verrou_);
    return dialoguesFichier_;
}

std::optional<ContenuCorbeille> ShellSimule::corbeille() {
    std::lock_guard garde(verrou_);
    return corbeille_;
}

Statut ShellSimule::viderCorbeille() {
    std::lock_guard garde(verrou_);
    ++vidages_;
    if (vidageRefuse_) return echec("la corbeille n'a pas pu être vidée");
    if (corbeille_) corbeille_ = ContenuCorbeille{};
    return {};
}

void ShellSimule::definirCorbeille(std::optional<ContenuCorbeille> contenu) {
    std::lock_guard garde(verrou_);
    corbeille_ = contenu;
}

void ShellSimule::refuserVidage(bool refuse) {
    std::lock_guard garde(verrou_);
    vidageRefuse_ = refuse;
}

int ShellSimule::vidagesCorbeille() const {
    std::lock_guard garde(verrou_);
    return vidages_;
}
