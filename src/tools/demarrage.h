#pragma once
// The programs Windows starts at logon, from the three Run keys and the two Startup folders,
// switched off and on as the Task Manager does: through the StartupApproved values, never by
// deleting anything.
#include "plateforme/registre.h"
#include "plateforme/resultat.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ProgrammeDemarrage {
    int Source = 0;
    std::string Nom;
    std::string Cle;
    std::string Commande;
    std::string Lieu;
    bool Actif = true;
};

// Off when the value is there, not empty and its first byte is odd.
bool approuveActif(const Octets& valeur);
// The 12 bytes the Task Manager writes: 2 and zeros to enable, 3, three zeros and the time of
// disabling as a FILETIME to disable.
Octets octetsApprouve(bool actif, std::uint64_t fichierTemps);
// Seconds since 1970 as a FILETIME (100 ns since 1601).
std::uint64_t versFichierTemps(std::int64_t heureUnix);

std::vector<ProgrammeDemarrage> listerDemarrage();
Statut changerDemarrage(int source, const std::string& nom, bool activer);
