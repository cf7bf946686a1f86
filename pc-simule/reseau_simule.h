#pragma once
// The simulated network: names the tests declare, and echo replies scripted per address.
// Nothing leaves the process.
#include "plateforme/reseau.h"

#include <map>
#include <mutex>
#include <vector>

struct EchoEnvoye {
    AdresseIPv4 adresse{};
    std::string donnees;
    std::uint32_t delaiMs = 0;
};

class ReseauSimule : public ServiceReseau {
  public:
    // Literal dotted IPv4 addresses resolve to themselves; anything else only once declared.
    std::optional<AdresseIPv4> resoudreIPv4(const std::string& hote) override;
    std::unique_ptr<SessionPing> ouvrirPing() override;

    // A name that resolves to `adresse`, or to nothing IPv4 (an IPv6-only name) without one.
    void definirNom(const std::string& hote, std::optional<AdresseIPv4> adresse);
    // Successive echoes to `adresse` get these times in turn, none meaning lost; past the end
    // of the list, nothing answers. An address never scripted never answers.
    void definirReponses(const AdresseIPv4& adresse,
                         std::vector<std::optional<std::uint32_t>> temps);
    void refuserOuverture(bool oui);
    // Every echo sent, in order.
    std::vector<EchoEnvoye> envois() const;
    // Handles open right now.
    int sessionsOuvertes() const;

  private:
    friend class SessionPingSimulee;
    std::optional<std::uint32_t> repondre(const EchoEnvoye& envoi);

    mutable std::mutex verrou_;
    std::map<std::string, std::optional<AdresseIPv4>> noms_;
    std::map<AdresseIPv4, std::vector<std::optional<std::uint32_t>>> reponses_;
    std::map<AdresseIPv4, std::size_t> suivantes_;
    std::vector<EchoEnvoye> envois_;
    bool refus_ = false;
    int ouvertes_ = 0;
};
