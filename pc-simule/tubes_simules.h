#pragma once
// The simulated pipes: a test serves instances by name and plays the peer; the program opens
// them through the seam as it would Windows' own. Nothing leaves the process.
#include "plateforme/tubes.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// What one instance's two ends share.
struct CanalSimule {
    std::mutex verrou;
    std::condition_variable change;
    std::string versPair;
    std::string versClient;
    bool pris = false;
    bool clientFerme = false;
    bool pairFerme = false;
};

// The peer's end of one instance.
class PairSimule {
  public:
    explicit PairSimule(std::shared_ptr<CanalSimule> canal) : canal_(std::move(canal)) {}
    ~PairSimule() { fermer(); }
    PairSimule(const PairSimule&) = delete;
    PairSimule& operator=(const PairSimule&) = delete;

    // Exactly `n` bytes of what the client wrote; none when it closed first or the time passed.
    std::optional<std::string> lire(std::size_t n, std::chrono::milliseconds delai);
    void ecrire(std::string_view octets);
    // The client's reads fail once what was written is read, its writes at once.
    void fermer();
    bool clientConnecte() const;
    bool clientFerme() const;

  private:
    std::shared_ptr<CanalSimule> canal_;
};

class TubesSimules : public ServiceTubes {
  public:
    Resultat<std::unique_ptr<Tube>> ouvrir(const std::string& nom) override;

    // A new instance of `nom`, free for one client. Names match without regard to case.
    std::shared_ptr<PairSimule> servir(const std::string& nom);
    // Every name the program asked for, in order, refused ones included.
    std::vector<std::string> ouvertures() const;

  private:
    mutable std::mutex verrou_;
    std::multimap<std::u16string, std::shared_ptr<CanalSimule>> instances_;
    std::vector<std::string> ouvertures_;
};
