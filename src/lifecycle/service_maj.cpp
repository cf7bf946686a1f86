#include "lifecycle/service_maj.h"

#include "core/adresse_serveur.h"
#include "lifecycle/info_maj.h"
#include "plateforme/plateforme.h"

namespace {
constexpr std::size_t reponseMaxMaj = 0x400000;
constexpr std::chrono::seconds delaiAppelMaj(15);
}  // namespace

std::optional<RequeteHttp> requeteMaj(const std::string& chemin, std::chrono::milliseconds delai,
                                      std::size_t maxOctets) {
    const auto choisie = plateforme().systeme->variable("VELLUMTIDE_MAJ");
    auto requete = adresseServeur(choisie.empty() ? VELLUMTIDE_MAJ : choisie);
    if (!requete) return std::nullopt;
    requete->chemin += chemin;
    requete->methode = "POST";
    requete->delaiMs = static_cast<std::uint32_t>(delai.count());
    requete->maxOctets = maxOctets;
    return requete;
}

Statut appelServeur(const std::string& chemin, const json& corps, json& destination) {
    auto requete = requeteMaj(chemin, delaiAppelMaj, reponseMaxMaj);
    if (!requete) return Erreur{erreurConnexionMaj};
    requete->envoi = corps.empty() ? std::string("{}") : corps.dump();
    const auto reponse = plateforme().http->obtenir(*requete);
    if (!reponse) return Erreur{erreurConnexionMaj};
    if (reponse->statut == 403) return Erreur{erreurConnexionMaj};
    // A reply cut at the bound is no reply, whatever its first bytes say.
    auto valeur =
        reponse->complet ? decoderJsonBorne(reponse->corps, profondeurMaxMaj) : std::nullopt;
    if (!valeur) return Erreur{erreurConnexionMaj};
    destination = std::move(*valeur);
    return {};
}
