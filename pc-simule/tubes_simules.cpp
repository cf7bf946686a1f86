/*
 * Carries bytes between a client and its peer inside the process, over a shared channel: two byte
 * queues, closing flags, a mutex and a condition variable. servir registers an instance under its
 * case-folded name and ouvrir hands a free one to a client; each end then appends to one queue and
 * takes from the other. Writes, closings and the peer's reads wake whoever waits on the channel.
 * The registry has its own mutex, taken before a channel's when both are needed.
 */
#include "tubes_simules.h"

#include "casse.h"

#include <algorithm>

namespace {
// What an instance holds for its peer before a write waits.
constexpr std::size_t capaciteCanal = 64 * 1024;

// The client's end. Destroying it raises clientFerme, which frees a peer waiting in lire; the
// shared pointer keeps the channel alive for the peer.
class TubeSimule : public Tube {
  public:
    explicit TubeSimule(std::shared_ptr<CanalSimule> canal) : canal_(std::move(canal)) {}
    ~TubeSimule() override {
        {
            std::lock_guard garde(canal_->verrou);
            canal_->clientFerme = true;
        }
        canal_->change.notify_all();
    }
    TubeSimule(const TubeSimule&) = delete;
    TubeSimule& operator=(const TubeSimule&) = delete;

    // As the system's buffer does, what the peer leaves unread holds the writer back.
    Statut ecrire(std::string_view octets, std::uint32_t delaiMs) override {
        {
            // All of `octets` goes in or nothing does. With 65,000 bytes unread, 536 more fit the
            // 65,536 but 537 wait. A single write above the capacity never fits and times out even
            // on an empty queue.
            std::unique_lock garde(canal_->verrou);
            const bool place =
                canal_->change.wait_for(garde, std::chrono::milliseconds(delaiMs), [&] {
                    return canal_->pairFerme ||
                           canal_->versPair.size() + octets.size() <= capaciteCanal;
                });
            // Tested before `place`, which is also true when the wait ended because the peer
            // closed.
            if (canal_->pairFerme) return echec("le canal est en cours de fermeture");
            if (!place) return echec("le correspondant ne répond plus");
            canal_->versPair.append(octets);
        }
        canal_->change.notify_all();
        return {};
    }

    Resultat<std::size_t> lire(char* tampon, std::size_t taille, std::uint32_t delaiMs) override {
        if (taille == 0) return Erreur{"paramètre incorrect"};
        std::unique_lock garde(canal_->verrou);
        const bool venu = canal_->change.wait_for(garde, std::chrono::milliseconds(delaiMs), [&] {
            return !canal_->versClient.empty() || canal_->pairFerme;
        });
        if (!venu) return Erreur{"le correspondant ne répond plus"};
        // The wait ended with nothing to read, so the peer has closed. Testing the queue and not
        // the flag lets bytes written before the closing be read first.
        if (canal_->versClient.empty()) return Erreur{"le canal de communication a été fermé"};
        const auto n = std::min(taille, canal_->versClient.size());
        std::copy_n(canal_->versClient.begin(), n, tampon);
        // Nobody is woken: the peer's ecrire has no limit and does not wait for room in this
        // queue.
        canal_->versClient.erase(0, n);
        return n;
    }

  private:
    std::shared_ptr<CanalSimule> canal_;
};
}  // namespace

std::optional<std::string> PairSimule::lire(std::size_t n, std::chrono::milliseconds delai) {
    std::unique_lock garde(canal_->verrou);
    const bool venu = canal_->change.wait_for(
        garde, delai, [&] { return canal_->versPair.size() >= n || canal_->clientFerme; });
    // `n` bytes already queued are given even if the client has closed since. A shorter remainder
    // gives none and stays in the queue.
    if (!venu || canal_->versPair.size() < n) return std::nullopt;
    auto lus = canal_->versPair.substr(0, n);
    canal_->versPair.erase(0, n);
    garde.unlock();
    // The room just made may release a client held back in its write.
    canal_->change.notify_all();
    return lus;
}

void PairSimule::ecrire(std::string_view octets) {
    {
        std::lock_guard garde(canal_->verrou);
        canal_->versClient.append(octets);
    }
    canal_->change.notify_all();
}

void PairSimule::fermer() {
    {
        std::lock_guard garde(canal_->verrou);
        canal_->pairFerme = true;
    }
    canal_->change.notify_all();
}

bool PairSimule::clientConnecte() const {
    std::lock_guard garde(canal_->verrou);
    return canal_->pris && !canal_->clientFerme;
}

bool PairSimule::clientFerme() const {
    std::lock_guard garde(canal_->verrou);
    return canal_->clientFerme;
}

Resultat<std::unique_ptr<Tube>> TubesSimules::ouvrir(const std::string& nom) {
    std::lock_guard garde(verrou_);
    ouvertures_.push_back(nom);
    if (auto refus = nomTubeValide(nom)) return *refus;
    const auto [debut, fin] = instances_.equal_range(cleSansCasse(nom));
    if (debut == fin) return Erreur{"le fichier spécifié est introuvable"};
    for (auto it = debut; it != fin; ++it) {
        auto& canal = *it->second;
        std::lock_guard gardeCanal(canal.verrou);
        // `pris` stays set after the client closes, so an instance serves one client in its life
        // and a new connection needs another servir. Used instances stay registered, hence "busy"
        // below and not "not found".
        if (canal.pris || canal.pairFerme) continue;
        canal.pris = true;
        return std::unique_ptr<Tube>(std::make_unique<TubeSimule>(it->second));
    }
    return Erreur{"toutes les instances de canal sont occupées"};
}

std::shared_ptr<PairSimule> TubesSimules::servir(const std::string& nom) {
    auto canal = std::make_shared<CanalSimule>();
    std::lock_guard garde(verrou_);
    instances_.emplace(cleSansCasse(nom), canal);
    return std::make_shared<PairSimule>(canal);
}

std::vector<std::string> TubesSimules::ouvertures() const {
    std::lock_guard garde(verrou_);
    return ouvertures_;
}
