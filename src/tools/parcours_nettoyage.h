#pragma once
// The one walk that both measures and deletes a cleanup folder, so that what is counted is
// exactly what a cleanup would remove.
#include <cstdint>
#include <string>
#include <vector>

struct resultatAnalyse {
    int nb = 0;
    std::int64_t taille = 0;
    resultatAnalyse& operator+=(const resultatAnalyse& autre) {
        nb += autre.nb;
        taille += autre.taille;
        return *this;
    }
    bool operator==(const resultatAnalyse&) const = default;
};

struct regleAge {
    std::int64_t limite = 0;   // Unix seconds: older than this counts
    bool toutFichier = false;  // no minimum age: every file, whatever its date
};

// The files under `racine` the rule takes, and when `supprimer`, deleted. It never enters,
// counts or deletes anything through a link (junction, symbolic link, mount point), and a
// root that is one itself is not walked. Unreadable folders and files that cannot be
// deleted (in use, read-only) count for nothing. After deleting, the subfolders older than the
// limit that are left empty go too; the root stays.
resultatAnalyse parcourirDossier(const std::string& racine, const regleAge& regle, bool supprimer);
// The links found below `racine` by the same walk, none of them entered.
std::vector<std::string> liensDansDossier(const std::string& racine);
