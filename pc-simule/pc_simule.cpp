#include "pc_simule.h"

#include "chemin_natif.h"
#include "lire_fichier.h"
#include "powershell_simule.h"
#include "relais.h"
#include "taches_simulees.h"

#include <cstdlib>
#include <thread>

PCSimule::PCSimule(const std::string& racine)
    : racine_(racine), systeme_(racine), fichiers_(racine) {
    const EffetsOutil effets{&registre_};
    for (const auto& nom : outilsSimules()) {
        processus_.definir(nom, [this, nom, effets](const AppelOutil& appel) {
            if (nom == "powershell") {
                std::chrono::milliseconds suspension{};
                {
                    std::lock_guard garde(verrouEtat_);
                    suspension = suspensionPowershell(etat_, appel.arguments);
                }
                std::this_thread::sleep_for(suspension);
            }
            std::lock_guard garde(verrouEtat_);
            return executerOutil(etat_, nom, appel.arguments, effets);
        });
    }
    // Folders every Windows has: the system's temporary folder and its task store.
    const std::string windows = racine + "/Windows";
    std::error_code erreur;
    std::filesystem::create_directories(cheminNatif(windows + "/Temp"), erreur);
    std::filesystem::create_directories(cheminNatif(windows + "/System32/Tasks"), erreur);
    processus_.definir("schtasks", [this, windows](const AppelOutil& appel) {
        return schtasksSimule(fichiers_, windows + "/System32/Tasks", appel.arguments);
    });
}

Plateforme PCSimule::plateforme() {
    return plateformeRelais({registre_, processus_, systeme_, fichiers_, shell_, graphique_,
                             fenetre_, nvidia_, reseau_, http_, ecrans_, tubes_, installation_});
}

Statut PCSimule::chargerFixture(const std::string& nom) {
    const auto base = dossierFixtures() + "/" + nom;
    if (auto statut = registre_.chargerFichier(base + ".reg")) return statut;
    const auto etat = lireFichier(base + ".json");
    return etat ? chargerEtatOutils(*etat) : Statut{};
}

Statut PCSimule::chargerEtatOutils(std::string_view texteJson) {
    auto etat = json::parse(texteJson, nullptr, false);
    if (!etat.is_object()) return echec("état des outils mal formé");
    std::lock_guard garde(verrouEtat_);
    etat_ = std::move(etat);
    return {};
}

json PCSimule::etatOutils() const {
    std::lock_guard garde(verrouEtat_);
    return etat_;
}

void PCSimule::modifierEtatOutils(const std::function<void(json&)>& modification) {
    std::lock_guard garde(verrouEtat_);
    modification(etat_);
}

json PCSimule::journal() const {
    std::lock_guard garde(verrouEtat_);
    return etat_.value("journal", json::array());
}

std::string dossierFixtures() {
    std::error_code erreur;
    if (std::filesystem::is_directory(cheminNatif(VELLUMTIDE_FIXTURES), erreur)) {
        return VELLUMTIDE_FIXTURES;
    }
    const char* ailleurs = std::getenv("VELLUMTIDE_FIXTURES");
    return ailleurs && *ailleurs ? ailleurs : VELLUMTIDE_FIXTURES;
}
