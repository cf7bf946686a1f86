#include "fichiers_posix.h"

#include "chemin_natif.h"
#include "lire_fichier.h"

#include <atomic>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
namespace fs = std::filesystem;

// Without it a crash right after the rename could leave an empty file behind. The unit
// tests built for Windows use these files too; there nothing is forced to disk.
bool versLeDisque(const fs::path& chemin) {
#ifdef _WIN32
    static_cast<void>(chemin);
    return true;
#else
    const int fd = ::open(chemin.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#endif
}

bool ecrireFichier(const fs::path& chemin, const std::string& contenu) {
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    fichier.close();
    return static_cast<bool>(fichier);
}

// Unique among processes too: two test runs may share a folder.
fs::path temporaireA(const fs::path& chemin) {
    static std::atomic<unsigned> compteur{0};
    static const auto graine = std::random_device{}();
    auto temporaire = chemin;
    temporaire += ".tmp-" + std::to_string(graine) + "-" + std::to_string(compteur++);
    return temporaire;
}

Erreur erreurEcriture(const std::string& chemin) {
    return Erreur{"impossible d'écrire le fichier " + chemin};
}
}  // namespace

bool FichiersPosix::existe(const std::string& chemin) {
    std::error_code erreur;
    return fs::exists(cheminNatif(chemin), erreur);
}

Resultat<std::string> FichiersPosix::lire(const std::string& chemin) {
    auto contenu = lireFichier(chemin);
    if (!contenu) return Erreur{"impossible de lire le fichier " + chemin};
    return std::move(*contenu);
}

Statut FichiersPosix::ecrireAtomique(const std::string& chemin, const std::string& contenu) {
    const auto cible = cheminNatif(chemin);
    const auto temporaire = temporaireA(cible);
    std::error_code erreur;
    if (ecrireFichier(temporaire, contenu) && versLeDisque(temporaire)) {
        fs::rename(temporaire, cible, erreur);
        // The rename itself lives in the folder.
        if (!erreur && versLeDisque(cible.parent_path().empty() ? "." : cible.parent_path())) {
            return {};
        }
    }
    fs::remove(temporaire, erreur);
    return erreurEcriture(chemin);
}

Statut FichiersPosix::ecrire(const std::string& chemin, const std::string& contenu) {
    if (ecrireFichier(cheminNatif(chemin), contenu)) return {};
    return erreurEcriture(chemin);
}

Statut FichiersPosix::renommer(const std::string& de, const std::string& vers) {
    std::error_code erreur;
    fs::rename(cheminNatif(de), cheminNatif(vers), erreur);
    if (erreur) return echec("impossible de renommer " + de + " en " + vers);
    return {};
}
