#pragma once
// Driver-settings (DRS) sessions on the driver's base profile, the one every application
// inherits from. A session is destroyed on every way out.
#include "plateforme/resultat.h"

#include <cstdint>
#include <optional>

class sessionDRS {
  public:
    explicit sessionDRS(std::uintptr_t session) : session_(session) {}
    ~sessionDRS();
    sessionDRS(sessionDRS&& autre) noexcept;
    sessionDRS& operator=(sessionDRS&&) = delete;
    sessionDRS(const sessionDRS&) = delete;
    sessionDRS& operator=(const sessionDRS&) = delete;

    std::uintptr_t session() const { return session_; }
    std::uintptr_t profil() const { return profil_; }
    std::uintptr_t* recevoirProfil() { return &profil_; }

  private:
    std::uintptr_t session_;
    std::uintptr_t profil_ = 0;
};

// A session with the driver's settings loaded and its base profile.
Resultat<sessionDRS> sessionNV();
// None when the setting is absent from the profile or the driver refused the read.
std::optional<std::uint32_t> lireReglageNV(const sessionDRS& s, std::uint32_t identifiant);
// Only in the session until it is saved.
Statut ecrireReglageNV(const sessionDRS& s, std::uint32_t identifiant, std::uint32_t valeur);
// The driver's default applies again.
bool supprimerReglageNV(const sessionDRS& s, std::uint32_t identifiant);
// Saves the session's settings to the driver's store; the session ends here either way.
Statut enregistrerNV(sessionDRS s);
