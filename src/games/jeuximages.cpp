#include "games/jeuximages.h"

#include "core/chemin_windows.h"
#include "core/texte.h"
#include "games/liste_dossier.h"
#include "games/steam.h"
#include "games/tables_jeux.h"
#include "plateforme/plateforme.h"

#include <charconv>

namespace {
constexpr std::size_t tailleMax = 8 * 1024 * 1024;
// An image server's error page, not an image.
constexpr std::size_t tailleMinImage = 1000;
constexpr int travailleursMax = 4;

std::string nomCache(std::uint32_t appid, const std::string& fichier) {
    return std::to_string(appid) + "_" + fichier;
}

std::unique_ptr<Image> decoder(const std::string& octets) {
    if (octets.empty()) return nullptr;
    return plateforme().graphique->chargerImage(Octets(octets.begin(), octets.end()));
}

std::unique_ptr<Image> depuisFichier(const std::string& chemin) {
    const auto octets = plateforme().fichiers->lire(chemin);
    return octets ? decoder(*octets) : nullptr;
}

// A literal address of 127.0.0.0/8: a name could be made to resolve anywhere later.
bool bouclage(const std::string& hote) {
    int parties = 0;
    int premiere = -1;
    for (std::size_t debut = 0; debut <= hote.size(); ++parties) {
        const auto fin = std::min(hote.find('.', debut), hote.size());
        int valeur = 0;
        const auto [ou, erreur] = std::from_chars(hote.data() + debut, hote.data() + fin, valeur);
        if (erreur != std::errc{} || ou != hote.data() + fin || fin - debut > 3 || valeur > 255) {
            return false;
        }
        if (premiere < 0) premiere = valeur;
        debut = fin + 1;
    }
    return parties == 4 && premiere == 127;
}

// "https://host[:port][/prefix]"; plain "http://" only to a loopback address.
std::optional<RequeteHttp> adresseServeur(const std::string& adresse) {
    RequeteHttp base;
    std::string reste;
    if (adresse.starts_with("https://")) {
        reste = adresse.substr(8);
    } else if (adresse.starts_with("http://")) {
        base.securise = false;
        base.port = 80;
        reste = adresse.substr(7);
    } else {
        return std::nullopt;
    }
    const auto barre = reste.find('/');
    const auto hotePort = reste.substr(0, barre);
    base.chemin = barre == std::string::npos ? "" : reste.substr(barre);
    while (base.chemin.ends_with('/')) base.chemin.pop_back();
    const auto deuxPoints = hotePort.find(':');
    base.hote = hotePort.substr(0, deuxPoints);
    if (deuxPoints != std::string::npos) {
        const auto port = hotePort.substr(deuxPoints + 1);
        const auto fin = port.data() + port.size();
        const auto [ou, erreur] = std::from_chars(port.data(), fin, base.port);
        if (erreur != std::errc{} || ou != fin || base.port == 0) return std::nullopt;
    }
    if (base.hote.empty() || base.hote.find_first_of("@?#") != std::string::npos) {
        return std::nullopt;
    }
    if (!base.securise && !bouclage(base.hote)) return std::nullopt;
    return base;
}

std::unique_ptr<Image> telecharger(std::uint32_t appid, const std::string& fichier) {
    const auto requete = requeteImage(appid, fichier);
    if (!requete) return nullptr;
    const auto reponse = plateforme().http->obtenir(*requete);
    if (!reponse || reponse->statut != 200 || !reponse->complet ||
        reponse->corps.size() < tailleMinImage) {
        return nullptr;
    }
    // An error page served with 200 is no image: it never reaches the cache.
    auto image = decoder(reponse->corps);
    if (!image) return nullptr;
    const auto dossier = dossierJaquettes();
    if (!plateforme().fichiers->creerDossiers(dossier)) {
        plateforme().fichiers->ecrireAtomique(joindre(dossier, nomCache(appid, fichier)),
                                              reponse->corps);
    }
    return image;
}

std::unique_ptr<Image> chercher(std::uint32_t appid, const std::string& fichier) {
    const auto steam = fichierImageSteam(appid, fichier);
    if (!steam.empty()) {
        if (auto image = depuisFichier(steam)) return image;
    }
    const auto cache = joindre(dossierJaquettes(), nomCache(appid, fichier));
    if (existe(cache)) {
        if (auto image = depuisFichier(cache)) return image;
        // Damaged: it goes, and the server is asked again.
        plateforme().fichiers->supprimer(cache);
    }
    return telecharger(appid, fichier);
}
}  // namespace

std::uint32_t appidJeu(const Jeu& jeu) {
    if (jeu.AppID != 0) return jeu.AppID;
    if (const auto appid = appidConnu(jeu.Nom)) return appid;
    const std::string_view marque = "®";
    std::string_view nom = jeu.Nom;
    if (nom.ends_with(marque)) nom.remove_suffix(marque.size());
    return appidConnu(rogner(nom));
}

std::string fichierImageSteam(std::uint32_t appid, const std::string& fichier) {
    const auto steam = cheminPropre(dossierSteam());
    if (!steam || steam->empty()) return {};
    const auto cache = joindre(*steam, "appcache\\librarycache");
    const auto numero = std::to_string(appid);
    for (const auto& chemin :
         {joindre(cache, nomCache(appid, fichier)), joindre(joindre(cache, numero), fichier)}) {
        if (existe(chemin)) return chemin;
    }
    const auto dossier = joindre(cache, numero);
    for (const auto& entree : entreesTriees(dossier).value_or(std::vector<EntreeDossier>{})) {
        if (!entree.dossier || entree.lien) continue;
        const auto chemin = joindre(joindre(dossier, entree.nom), fichier);
        if (existe(chemin)) return chemin;
    }
    return {};
}

std::string dossierJaquettes() {
    return joindre(joindre(plateforme().systeme->variable("LOCALAPPDATA"), "Vellumtide"),
                   "jaquettes");
}

std::optional<RequeteHttp> requeteImage(std::uint32_t appid, const std::string& fichier) {
    const auto choisie = plateforme().systeme->variable("VELLUMTIDE_IMAGES");
    auto requete = adresseServeur(choisie.empty() ? VELLUMTIDE_IMAGES : choisie);
    if (!requete) return std::nullopt;
    requete->chemin += "/steam/apps/" + std::to_string(appid) + "/" + fichier;
    requete->maxOctets = tailleMax;
    return requete;
}

imageCherchee CacheImages::image(const Jeu& jeu, const std::string& fichier,
                                 tailleVignette taille) {
    const auto appid = appidJeu(jeu);
    if (appid == 0) return {};
    const auto cle = std::to_string(appid) + "/" + fichier + "/" + std::to_string(taille.largeur) +
                     "x" + std::to_string(taille.hauteur);
    std::lock_guard garde(verrou_);
    if (const auto trouvee = trouvees_.find(cle); trouvee != trouvees_.end()) {
        return {trouvee->second.get(), false};
    }
    if (!demandees_.insert(cle).second) return {};
    file_.push_back({cle, appid, fichier, taille});
    if (travailleurs_ >= travailleursMax) return {};
    ++travailleurs_;
    return {nullptr, true};
}

std::optional<CacheImages::demande> CacheImages::suivante() {
    std::lock_guard garde(verrou_);
    if (file_.empty()) {
        --travailleurs_;
        return std::nullopt;
    }
    auto d = std::move(file_.front());
    file_.pop_front();
    return d;
}

void CacheImages::chercherEnAttente(const std::function<void()>& trouvee) {
    while (auto d = suivante()) {
        auto entiere = chercher(d->appid, d->fichier);
        auto image = entiere ? plateforme().graphique->vignette(*entiere, d->taille.largeur,
                                                                d->taille.hauteur)
                             : nullptr;
        const bool vue = image != nullptr;
        {
            std::lock_guard garde(verrou_);
            trouvees_.emplace(d->cle, std::move(image));
        }
        if (vue) trouvee();
    }
}

bool CacheImages::auRepos() {
    std::lock_guard garde(verrou_);
    return travailleurs_ == 0;
}

void CacheImages::oublier() {
    std::lock_guard garde(verrou_);
    trouvees_.clear();
    demandees_.clear();
}

CacheImages& jaquettes() {
    static CacheImages cache;
    return cache;
}
