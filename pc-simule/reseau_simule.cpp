/*
 * Answers name lookups and pings from tables filled by the test. ouvrirPing hands out a session
 * whose echoes come back to repondre, which records them and takes the next scripted time. The
 * tables, the log and the count of open sessions share one mutex, so sessions may be used from
 * several threads.
 */
#include "reseau_simule.h"

#include "core/texte.h"

#include <charconv>

// Stays outside the unnamed namespace: the friend declaration in the header names this global
// class, and a local one could not reach repondre or the counter.
class SessionPingSimulee final : public SessionPing {
  public:
    explicit SessionPingSimulee(ReseauSimule& reseau) : reseau_(reseau) {}
    ~SessionPingSimulee() override {
        std::lock_guard garde(reseau_.verrou_);
        --reseau_.ouvertes_;
    }
    // ouvrirPing counts a session once; a copy would make the destructor subtract it twice.
    SessionPingSimulee(const SessionPingSimulee&) = delete;
    SessionPingSimulee& operator=(const SessionPingSimulee&) = delete;

    std::optional<std::uint32_t> echo(const AdresseIPv4& adresse, const std::string& donnees,
                                      std::uint32_t delaiMs) override {
        return reseau_.repondre({adresse, donnees, delaiMs});
    }

  private:
    ReseauSimule& reseau_;
};

namespace {
std::optional<AdresseIPv4> adresseLitterale(const std::string& texte) {
    AdresseIPv4 adresse{};
    const char* p = texte.data();
    const char* fin = p + texte.size();
    for (std::size_t i = 0; i < adresse.size(); ++i) {
        if (i > 0 && (p == fin || *p++ != '.')) return std::nullopt;
        unsigned valeur = 256;
        const auto [suite, code] = std::from_chars(p, fin, valeur);
        if (code != std::errc{} || valeur > 255 || suite == p) return std::nullopt;
        adresse[i] = static_cast<std::uint8_t>(valeur);
        p = suite;
    }
    if (p != fin) return std::nullopt;
    return adresse;
}
}  // namespace

std::optional<AdresseIPv4> ReseauSimule::resoudreIPv4(const std::string& hote) {
    if (auto adresse = adresseLitterale(hote)) return adresse;
    std::lock_guard garde(verrou_);
    // definirNom lowercases too, so case doesn't matter.
    const auto nom = noms_.find(minuscules(hote));
    return nom == noms_.end() ? std::nullopt : nom->second;
}

std::unique_ptr<SessionPing> ReseauSimule::ouvrirPing() {
    std::lock_guard garde(verrou_);
    if (refus_) return nullptr;
    ++ouvertes_;
    return std::make_unique<SessionPingSimulee>(*this);
}

void ReseauSimule::definirNom(const std::string& hote, std::optional<AdresseIPv4> adresse) {
    std::lock_guard garde(verrou_);
    noms_[minuscules(hote)] = adresse;
}

void ReseauSimule::definirReponses(const AdresseIPv4& adresse,
                                   std::vector<std::optional<std::uint32_t>> temps) {
    std::lock_guard garde(verrou_);
    reponses_[adresse] = std::move(temps);
    // A new script starts from its first reply, even if the old one was half used.
    suivantes_[adresse] = 0;
}

void ReseauSimule::refuserOuverture(bool oui) {
    std::lock_guard garde(verrou_);
    refus_ = oui;
}

std::vector<EchoEnvoye> ReseauSimule::envois() const {
    std::lock_guard garde(verrou_);
    return envois_;
}

int ReseauSimule::sessionsOuvertes() const {
    std::lock_guard garde(verrou_);
    return ouvertes_;
}

std::optional<std::uint32_t> ReseauSimule::repondre(const EchoEnvoye& envoi) {
    std::lock_guard garde(verrou_);
    // Recorded before the lookup, so lost and unscripted echoes appear in envois() too.
    envois_.push_back(envoi);
    const auto liste = reponses_.find(envoi.adresse);
    if (liste == reponses_.end()) return std::nullopt;
    auto& suivante = suivantes_[envoi.adresse];
    // With {12, none, 30}, four echoes get 12, none, 30, none.
    return suivante < liste->second.size() ? liste->second[suivante++] : std::nullopt;
}
