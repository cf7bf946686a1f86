#include "games/jeuximages.h"

#include "core/adresse_serveur.h"
#include "core/chemin_windows.h"
#include "core/texte.h"
#include "games/liste_dossier.h"
#include "games/steam.h"
#include "games/tables_jeux.h"
#include "plateforme/plateforme.h"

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

std::string cleImage(const std::string& source, tailleVignette taille) {
    return source + "/" + std::to_string(taille.largeur) + "x" + std::to_string(taille.hauteur);
}

// Where the folder is, whatever is there now.
std::string cheminJaquettes() {
    const auto local = plateforme().systeme->dossier(DossierConnu::DonneesLocales);
    if (!local || local->empty()) return {};
    return joindre(joindre(*local, "Vellumtide"), "jaquettes");
}

struct imageTrouvee {
    std::string chemin;  // empty for a download the cache folder could not keep
    std::string octets;  // that download
    std::unique_ptr<Image> image;
};

std::optional<imageTrouvee> telecharger(std::uint32_t appid, const std::string& fichier) {
    const auto requete = requeteImage(appid, fichier);
    if (!requete) return std::nullopt;
    auto reponse = plateforme().http->obtenir(*requete);
    if (!reponse || reponse->statut != 200 || !reponse->complet ||
        reponse->corps.size() < tailleMinImage) {
        return std::nullopt;
    }
    // An error page served with 200 is no image: it never reaches the cache.
    auto image = decoder(reponse->corps);
    if (!image) return std::nullopt;
    // Checked again once made: a link put there meanwhile is never written through either.
    const auto dossier = dossierJaquettes();
    if (dossier && !plateforme().fichiers->creerDossiers(*dossier) && dossierJaquettes()) {
        const auto chemin = joindre(*dossier, nomCache(appid, fichier));
        if (!plateforme().fichiers->ecrireAtomique(chemin, reponse->corps)) {
            return imageTrouvee{chemin, {}, std::move(image)};
        }
    }
    return imageTrouvee{{}, std::move(reponse->corps), std::move(image)};
}

std::optional<imageTrouvee> chercher(std::uint32_t appid, const std::string& fichier) {
    const auto steam = fichierImageSteam(appid, fichier);
    if (!steam.empty()) {
        if (auto image = depuisFichier(steam)) return imageTrouvee{steam, {}, std::move(image)};
    }
    if (const auto dossier = dossierJaquettes()) {
        const auto cache = joindre(*dossier, nomCache(appid, fichier));
        if (existe(cache)) {
            if (auto image = depuisFichier(cache)) return imageTrouvee{cache, {}, std::move(image)};
            // Damaged: it goes, and the server is asked again.
            plateforme().fichiers->supprimer(cache);
        }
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

std::optional<std::string> dossierJaquettes() {
    const auto dossier = cheminJaquettes();
    if (dossier.empty()) return std::nullopt;
    for (const auto& partie : {dossierParent(dossier), dossier}) {
        const auto entree = plateforme().fichiers->decrire(partie);
        if (entree && (entree->lien || !entree->dossier)) return std::nullopt;
    }
    return dossier;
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
    auto source = std::to_string(appid) + "/" + fichier;
    const auto cle = cleImage(source, taille);
    std::lock_guard garde(verrou_);
    if (const auto trouvee = trouvees_.find(cle); trouvee != trouvees_.end()) {
        return {trouvee->second.get(), false};
    }
    if (!demandees_.insert(cle).second) return {};
    auto& tailles = tailles_[source];
    tailles.push_back(taille);
    // Already queued or with a worker, which makes this size too.
    if (tailles.size() > 1) return {};
    file_.push_back({std::move(source), appid, fichier});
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

void CacheImages::faireTailles(const demande& d, const origine& o, std::unique_ptr<Image> entiere,
                               const std::function<void()>& trouvee) {
    while (true) {
        std::vector<tailleVignette> tailles;
        {
            std::lock_guard garde(verrou_);
            auto& enAttente = tailles_[d.source];
            tailles.swap(enAttente);
            if (tailles.empty()) {
                tailles_.erase(d.source);
                return;
            }
        }
        if (!entiere && !(o.chemin.empty() && o.octets.empty())) {
            entiere = o.octets.empty() ? depuisFichier(o.chemin) : decoder(o.octets);
        }
        bool vue = false;
        for (const auto& t : tailles) {
            auto image = entiere ? plateforme().graphique->vignette(*entiere, t.largeur, t.hauteur)
                                 : nullptr;
            vue = vue || image;
            std::lock_guard garde(verrou_);
            trouvees_.emplace(
                d.source + "/" + std::to_string(t.largeur) + "x" + std::to_string(t.hauteur),
                std::move(image));
        }
        // The whole image is not kept: a later size reads its file again.
        entiere.reset();
        if (vue) trouvee();
    }
}

void CacheImages::chercherUne(const demande& d, const std::function<void()>& trouvee) {
    std::optional<origine> connue;
    {
        std::lock_guard garde(verrou_);
        if (const auto it = origines_.find(d.source); it != origines_.end()) connue = it->second;
    }
    if (connue) {
        faireTailles(d, *connue, nullptr, trouvee);
        return;
    }
    auto resultat = chercher(d.appid, d.fichier);
    origine o;
    std::unique_ptr<Image> entiere;
    if (resultat) {
        o = {resultat->chemin, std::move(resultat->octets)};
        entiere = std::move(resultat->image);
    }
    {
        std::lock_guard garde(verrou_);
        origines_.emplace(d.source, o);
    }
    faireTailles(d, o, std::move(entiere), trouvee);
}

void CacheImages::abandonner(const demande& d) {
    std::lock_guard garde(verrou_);
    origines_.emplace(d.source, origine{});
    const auto tailles = tailles_.find(d.source);
    if (tailles == tailles_.end()) return;
    for (const auto& t : tailles->second) trouvees_.emplace(cleImage(d.source, t), nullptr);
    tailles_.erase(tailles);
}

void CacheImages::chercherEnAttente(const std::function<void()>& trouvee) {
    while (auto d = suivante()) {
        // A look-up that throws leaves the placeholder, as any failed one does, and this
        // worker goes on with the others.
        try {
            chercherUne(*d, trouvee);
        } catch (...) {
            abandonner(*d);
        }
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
    origines_.clear();
}

CacheImages& jaquettes() {
    static CacheImages cache;
    return cache;
}
