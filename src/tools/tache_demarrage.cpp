#include "tools/tache_demarrage.h"

#include "core/donnees.h"
#include "core/executable.h"
#include "core/texte.h"
#include "core/utf.h"
#include "core/win32.h"
#include "plateforme/plateforme.h"

namespace {
constexpr auto delaiSchtasks = std::chrono::seconds(30);

std::optional<std::string> dossierSysteme() {
    return plateforme().systeme->dossier(DossierConnu::Systeme);
}

std::string parent(const std::string& chemin) {
    const auto p = chemin.find_last_of("\\/");
    return p == std::string::npos ? chemin : chemin.substr(0, p);
}

// The system's own temporary folder: a file the program creates there is the
// administrators', which no program of the user may change before schtasks reads it.
// The user's temporary folder would let one swap the command that runs elevated.
Resultat<std::string> fichierDefinition() {
    const auto systeme = dossierSysteme();
    if (!systeme) return Erreur{"dossier système introuvable"};
    return parent(*systeme) + "\\Temp\\Vellumtide-tache.xml";
}

Statut schtasks(const std::vector<std::string>& arguments) {
    const auto sortie = lancer("schtasks", arguments, delaiSchtasks);
    if (!sortie.erreur) return {};
    if (delaiDepasse(sortie.erreur)) return echec("le Planificateur de tâches ne répond pas");
    return echec("le Planificateur de tâches a refusé la tâche");
}

Statut enregistrerTache(const std::string& executable) {
    const auto fichier = fichierDefinition();
    if (!fichier) return fichier.erreur();
    auto& fichiers = *plateforme().fichiers;
    // A name left by an earlier run, or planted there: gone, or the write below fails.
    if (fichiers.existe(*fichier)) (void)fichiers.supprimer(*fichier);
    const auto definition = definitionTache(executable, plateforme().systeme->nomUtilisateur());
    // UTF-16LE with its mark: the one form both Windows and Wine take.
    if (auto erreur = fichiers.ecrireNouveau(*fichier, enOctetsUtf16(definition))) return erreur;
    auto statut = schtasks({"/Create", "/TN", nomTacheDemarrage, "/XML", *fichier, "/F"});
    (void)fichiers.supprimer(*fichier);
    return statut;
}
}  // namespace

Resultat<std::string> executableDemarrage() {
    auto chemin = executableResolu();
    if (chemin.empty()) return Erreur{"chemin du programme introuvable"};
    return chemin;
}

std::optional<TacheLue> tacheEnregistree() {
    const auto systeme = dossierSysteme();
    if (!systeme) return std::nullopt;
    const auto octets = plateforme().fichiers->lire(*systeme + "\\Tasks\\" + nomTacheDemarrage);
    return octets ? lireTache(*octets) : std::nullopt;
}

Statut ecrireTacheDemarrage(bool on) {
    if (!on) return supprimerTacheDemarrage();
    const auto executable = executableDemarrage();
    if (!executable) return executable.erreur();
    const auto avant = tacheEnregistree();
    if (avant && tacheConforme(*avant, *executable)) return {};
    if (auto erreur = enregistrerTache(*executable)) return erreur;
    const auto apres = tacheEnregistree();
    if (!apres || !tacheConforme(*apres, *executable)) {
        return echec("la tâche enregistrée ne correspond pas à celle demandée");
    }
    return {};
}

Statut supprimerTacheDemarrage() {
    const auto tache = tacheEnregistree();
    if (!tache) return {};
    const auto executable = executableDemarrage();
    if (!executable || !egalSansCasse(tache->commande, *executable)) return {};
    return schtasks({"/Delete", "/TN", nomTacheDemarrage, "/F"});
}

Statut verifierTacheDemarrage() { return demarrageActif() ? ecrireTacheDemarrage(true) : Statut{}; }
