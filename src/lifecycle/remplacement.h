#pragma once
// Downloading the new executable and swapping it with the running one.
#include "lifecycle/info_maj.h"
#include "plateforme/resultat.h"

#include <atomic>
#include <cstdint>
#include <string>

struct cheminsMaj {
    std::string cible;    // the running executable
    std::string nouveau;  // cible + ".new": the download
    std::string ancien;   // cible + ".old": the previous executable, until the next start
};

inline constexpr const char* erreurRemplacement = "impossible de remplacer Vellumtide";

// From the running executable, links followed.
Resultat<cheminsMaj> cheminsDeMaj();
// Downloads "/telecharger" into the new file (created exclusively, shared for reading only,
// flushed), reading at most `Taille` + 1 bytes and adding each piece to `recus`; keeps it only
// with exactly `info`'s size and digest; then moves the running executable to the old file and
// the new one into its place. Any failure deletes the new file and leaves the running
// executable where it was.
Statut telechargerEtRemplacer(const infoMaj& info, std::atomic<std::int64_t>& recus);
// A new file a crash left behind.
void supprimerNouveauOublie();
