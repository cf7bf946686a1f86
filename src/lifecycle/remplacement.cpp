#include "lifecycle/remplacement.h"

#include "core/executable.h"
#include "core/sha256.h"
#include "lifecycle/service_maj.h"
#include "plateforme/plateforme.h"

#include <memory>

namespace {
constexpr std::chrono::seconds delaiTelechargement(600);

struct reception {
    std::unique_ptr<FichierEcrit> fichier;
    Sha256 empreinte;
    std::int64_t octets = 0;
    bool creationRatee = false;
    bool ecritureRatee = false;
};

Statut telecharger(const cheminsMaj& chemins, const infoMaj& info,
                   std::atomic<std::int64_t>& recus) {
    auto requete =
        requeteMaj("/telecharger", delaiTelechargement, static_cast<std::size_t>(info.Taille) + 1);
    if (!requete) return Erreur{erreurConnexionMaj};
    requete->envoi = "{}";
    reception r;
    requete->accepter = [&](int statut) {
        if (statut != 200) return false;
        auto fichier = plateforme().fichiers->creerEcrit(chemins.nouveau);
        if (!fichier) {
            r.creationRatee = true;
            return false;
        }
        r.fichier = std::move(*fichier);
        return true;
    };
    requete->recevoir = [&](std::string_view morceau) {
        if (r.fichier->ecrire(morceau)) {
            r.ecritureRatee = true;
            return false;
        }
        r.empreinte.ajouter(morceau);
        r.octets += static_cast<std::int64_t>(morceau.size());
        recus.fetch_add(static_cast<std::int64_t>(morceau.size()));
        return true;
    };
    const auto reponse = plateforme().http->obtenir(*requete);
    if (!r.fichier) {
        if (r.creationRatee) return Erreur{"impossible d'écrire dans le dossier de Vellumtide"};
        if (!reponse) return Erreur{erreurConnexionMaj};
        return Erreur{"la mise à jour n'est plus disponible"};
    }
    const bool copie = reponse && !r.ecritureRatee && !r.fichier->terminer();
    r.fichier.reset();
    if (!copie) return Erreur{"téléchargement interrompu, réessaie"};
    if (r.octets != info.Taille || hexaMinuscule(r.empreinte.fin()) != info.Sha) {
        return Erreur{"fichier reçu abîmé, réessaie"};
    }
    return {};
}

Statut remplacer(const cheminsMaj& chemins) {
    auto& f = *plateforme().fichiers;
    if (f.decrire(chemins.ancien)) static_cast<void>(f.supprimer(chemins.ancien));
    if (f.renommer(chemins.cible, chemins.ancien)) return Erreur{erreurRemplacement};
    if (f.renommer(chemins.nouveau, chemins.cible)) {
        static_cast<void>(f.renommer(chemins.ancien, chemins.cible));
        return Erreur{erreurRemplacement};
    }
    return {};
}
}  // namespace

Resultat<cheminsMaj> cheminsDeMaj() {
    const auto cible = executableResolu();
    if (cible.empty()) return Erreur{"emplacement de Vellumtide introuvable"};
    return cheminsMaj{cible, cible + ".new", cible + ".old"};
}

Statut telechargerEtRemplacer(const infoMaj& info, std::atomic<std::int64_t>& recus) {
    const auto chemins = cheminsDeMaj();
    if (!chemins) return chemins.erreur();
    auto erreur = telecharger(*chemins, info, recus);
    if (!erreur) erreur = remplacer(*chemins);
    // Whatever failed, no partial or refused download stays beside the program.
    if (erreur && plateforme().fichiers->decrire(chemins->nouveau)) {
        static_cast<void>(plateforme().fichiers->supprimer(chemins->nouveau));
    }
    return erreur;
}

void supprimerNouveauOublie() {
    const auto chemins = cheminsDeMaj();
    if (chemins && plateforme().fichiers->decrire(chemins->nouveau)) {
        static_cast<void>(plateforme().fichiers->supprimer(chemins->nouveau));
    }
}
