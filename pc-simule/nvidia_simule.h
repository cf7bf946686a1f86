#pragma once
// The NVIDIA driver library of the simulated PC, in process: present while the tools' state
// describes a card ("nvidia", see pilote_nvidia.h), reached through the same entry point and
// function addresses as the real library.
#include "pilote_nvidia.h"
#include "plateforme/nvidia.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class NvidiaSimule : public ServiceNvidia {
  public:
    // Runs a change of the tools' state under the PC's lock.
    using AccesEtat = std::function<void(const std::function<void(json&)>&)>;

    explicit NvidiaSimule(AccesEtat acces) : acces_(std::move(acces)) {}
    ~NvidiaSimule() override;
    NvidiaSimule(const NvidiaSimule&) = delete;
    NvidiaSimule& operator=(const NvidiaSimule&) = delete;

    // Loading the library makes this PC's card the one that answers.
    RequeteNvidia pointEntree() override;

    int recherchesPointEntree() const { return recherches_; }
    // The card's state; null without a card.
    json carte() const;
    void modifierCarte(const std::function<void(json&)>& modification);
    // Every later call of that function fails, until `accepter`.
    void refuser(std::uint32_t identifiant);
    void accepter(std::uint32_t identifiant);
    // Identifiers called, oldest first, and how many calls each answered with 0.
    std::vector<std::uint32_t> appels() const;
    int reussites(std::uint32_t identifiant) const;
    std::size_t sessionsOuvertes() const;
    // Runs on the caller's thread before every call reaches the card, outside the PC's lock:
    // a test may hold a call there.
    void avantAppel(std::function<void(std::uint32_t identifiant)> attente);

  private:
    std::int32_t repondre(std::uint32_t identifiant, const MotsNvidia& mots);
    // Null when the card or the field is missing.
    json champ(const char* cle) const;

    AccesEtat acces_;
    std::atomic<int> recherches_{0};
    ProcessusNvidia processus_;  // under the state's lock
    std::mutex verrouAttente_;
    std::function<void(std::uint32_t)> attente_;
};
