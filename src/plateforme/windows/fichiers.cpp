#include "plateforme/windows/erreur_systeme.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignees_noyau.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <ntsecapi.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cwctype>

namespace {
constexpr DWORD morceauMax = 1u << 30;

Statut toutEcrire(HANDLE fichier, std::string_view contenu) {
    std::size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const DWORD morceau =
            static_cast<DWORD>(std::min<std::size_t>(contenu.size() - ecrits, morceauMax));
        DWORD fait = 0;
        if (!WriteFile(fichier, contenu.data() + ecrits, morceau, &fait, nullptr)) {
            return derniereErreur();
        }
        ecrits += fait;
    }
    return {};
}

Resultat<std::string> toutLire(HANDLE fichier) {
    LARGE_INTEGER taille{};
    if (!GetFileSizeEx(fichier, &taille)) return derniereErreur();
    std::string contenu(static_cast<std::size_t>(taille.QuadPart), '\0');
    std::size_t lus = 0;
    while (lus < contenu.size()) {
        const DWORD morceau =
            static_cast<DWORD>(std::min<std::size_t>(contenu.size() - lus, morceauMax));
        DWORD fait = 0;
        if (!ReadFile(fichier, contenu.data() + lus, morceau, &fait, nullptr)) {
            return derniereErreur();
        }
        if (fait == 0) break;
        lus += fait;
    }
    contenu.resize(lus);
    return contenu;
}

// The name must be new: a link planted there is opened as itself, so it counts as taken and
// is never followed to the file it points at. On failure the thread's last error tells why.
PoigneeNoyau ouvrirNouveau(const std::wstring& chemin) {
    return fichierOuvert(CreateFileW(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                     nullptr));
}

// Temporaries share a prefix with their target so that those a killed writer left behind
// are found and removed by the next write.
std::wstring prefixeTemporaire(const std::wstring& chemin) { return chemin + L".vtmp-"; }

// Drawn once per process from the system's random source: unlike a process id, it is not
// handed again to a later run that would meet a killed run's leftovers under its own mark.
const std::wstring& marqueProcessus() {
    static const std::wstring marque = [] {
        std::uint64_t hasard = 0;
        if (!RtlGenRandom(&hasard, sizeof(hasard))) {
            hasard = GetTickCount64() ^ (std::uint64_t{GetCurrentProcessId()} << 32);
        }
        wchar_t texte[17];
        std::swprintf(texte, 17, L"%016llx", static_cast<unsigned long long>(hasard));
        return std::wstring(texte) + L"-";
    }();
    return marque;
}

std::wstring nomTemporaire(const std::wstring& chemin) {
    static std::atomic<unsigned> compteur{0};
    return prefixeTemporaire(chemin) + marqueProcessus() + std::to_wstring(++compteur);
}

std::wstring dossierDe(const std::wstring& chemin) {
    const auto separateur = chemin.find_last_of(L"\\/");
    return separateur == std::wstring::npos ? std::wstring{} : chemin.substr(0, separateur + 1);
}

// A temporary still open in a live writer cannot be deleted, and this process's own are
// left to their writer: only the remains of dead writers go.
void supprimerTemporairesAbandonnes(const std::wstring& chemin) {
    const std::wstring prefixe = prefixeTemporaire(chemin);
    const std::wstring nomPrefixe = prefixe.substr(dossierDe(prefixe).size());
    const std::wstring notre = nomPrefixe + marqueProcessus();
    WIN32_FIND_DATAW trouve{};
    HANDLE recherche = FindFirstFileW((prefixe + L"*").c_str(), &trouve);
    if (recherche == INVALID_HANDLE_VALUE) return;
    Poignee<HANDLE, FindClose> fin(recherche);
    do {
        const std::wstring nom = trouve.cFileName;
        if (nom.starts_with(nomPrefixe) && !nom.starts_with(notre)) {
            DeleteFileW((dossierDe(chemin) + nom).c_str());
        }
    } while (FindNextFileW(recherche, &trouve));
}

// A name somebody else took in the meantime is skipped for the next one.
PoigneeNoyau creerTemporaire(const std::wstring& chemin, std::wstring& temporaire) {
    constexpr int essais = 16;
    for (int essai = 1;; ++essai) {
        temporaire = nomTemporaire(chemin);
        auto fichier = ouvrirNouveau(temporaire);
        if (fichier || essai == essais || GetLastError() != ERROR_FILE_EXISTS) return fichier;
    }
}

// The file is closed on return, ready to be moved.
Statut ecrireEtForcer(PoigneeNoyau fichier, const std::string& contenu) {
    if (auto erreur = toutEcrire(fichier.get(), contenu)) return erreur;
    if (!FlushFileBuffers(fichier.get())) return derniereErreur();
    return {};
}

Statut remplacer(const std::wstring& de, const std::wstring& vers) {
    if (!MoveFileExW(de.c_str(), vers.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return derniereErreur();
    }
    return {};
}

std::int64_t secondesUnix(const FILETIME& temps) {
    constexpr std::int64_t de1601A1970 = 116444736000000000;
    const auto centaines = static_cast<std::int64_t>((std::uint64_t{temps.dwHighDateTime} << 32) |
                                                     temps.dwLowDateTime);
    const auto depuis1970 = centaines - de1601A1970;
    // Towards the past, so that a file just under an age limit is never taken as over it.
    return depuis1970 >= 0 ? depuis1970 / 10'000'000 : -((-depuis1970 + 9'999'999) / 10'000'000);
}

EntreeDossier entreeDe(std::wstring nom, DWORD attributs, DWORD tailleHaute, DWORD tailleBasse,
                       const FILETIME& ecriture) {
    EntreeDossier entree;
    entree.modifie = secondesUnix(ecriture);
    entree.nom = depuisUtf16(nom);
    entree.dossier = (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Junctions, symbolic links and mount points alike: all are reparse points.
    entree.lien = (attributs & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    entree.lectureSeule = (attributs & FILE_ATTRIBUTE_READONLY) != 0;
    if (!entree.dossier) entree.taille = (std::uint64_t{tailleHaute} << 32) | tailleBasse;
    return entree;
}

// The path the handle leads to, in its usual DOS form.
std::optional<std::wstring> cheminDePoignee(HANDLE poignee) {
    std::wstring final_(MAX_PATH, L'\0');
    DWORD n = GetFinalPathNameByHandleW(poignee, final_.data(), final_.size(),
                                        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n >= final_.size()) {
        final_.resize(n + 1);
        n = GetFinalPathNameByHandleW(poignee, final_.data(), final_.size(),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    if (n == 0 || n >= final_.size()) return std::nullopt;
    final_.resize(n);
    if (final_.starts_with(L"\\\\?\\UNC\\")) {
        final_ = L"\\\\" + final_.substr(8);
    } else if (final_.starts_with(L"\\\\?\\")) {
        final_.erase(0, 4);
    }
    return final_;
}

// Whether the handle leads to `chemin` itself, compared without regard to case. A link on the
// way, in the last name or above it, makes the path the system resolved another one: the check
// that remains under Wine, which marks a link to a file as no reparse point at all and opens
// a link's target even when asked for the link.
bool meneA(HANDLE poignee, const std::wstring& chemin) {
    const auto final_ = cheminDePoignee(poignee);
    return final_ &&
           CompareStringOrdinal(final_->c_str(), static_cast<int>(final_->size()), chemin.c_str(),
                                static_cast<int>(chemin.size()), TRUE) == CSTR_EQUAL;
}

// The name is opened as itself, never through a link, and what the handle shows is checked
// before the handle deletes it: whatever stands at the name once the walk has moved on is
// either the entry it found or left alone.
enum class Genre { fichier, dossier, lien };

Statut supprimerParPoignee(const std::string& chemin, Genre attendu) {
    auto cheminW = versUtf16(chemin);
    if (!cheminW) return cheminW.erreur();
    const bool semantiqueSauvegarde = attendu != Genre::fichier;
    auto poignee = fichierOuvert(CreateFileW(
        cheminW->c_str(), DELETE | FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_OPEN_REPARSE_POINT | (semantiqueSauvegarde ? FILE_FLAG_BACKUP_SEMANTICS : 0),
        nullptr));
    if (!poignee) return derniereErreur();
    BY_HANDLE_FILE_INFORMATION infos{};
    if (!GetFileInformationByHandle(poignee.get(), &infos)) return derniereErreur();
    const bool estLien = (infos.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const bool estDossier = (infos.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const Genre trouve = estLien ? Genre::lien : estDossier ? Genre::dossier : Genre::fichier;
    if (trouve != attendu || !meneA(poignee.get(), *cheminW)) {
        return echec("l'élément a changé depuis son examen : " + chemin);
    }
    FILE_DISPOSITION_INFO suppression{TRUE};
    if (!SetFileInformationByHandle(poignee.get(), FileDispositionInfo, &suppression,
                                    sizeof(suppression))) {
        return derniereErreur();
    }
    return {};
}

// Shared for reading only: nobody swaps the bytes between the writer's last look and the
// rename that puts them in place.
class FichierEcritWindows final : public FichierEcrit {
  public:
    explicit FichierEcritWindows(PoigneeNoyau fichier) : fichier_(std::move(fichier)) {}
    Statut ecrire(std::string_view octets) override { return toutEcrire(fichier_.get(), octets); }
    Statut terminer() override {
        if (!FlushFileBuffers(fichier_.get())) return derniereErreur();
        fichier_ = PoigneeNoyau();
        return {};
    }

  private:
    PoigneeNoyau fichier_;
};

class FichiersWindows final : public ServiceFichiers {
  public:
    bool existe(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        return cheminW && GetFileAttributesW(cheminW->c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    Resultat<std::string> lire(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        auto fichier = fichierOuvert(CreateFileW(
            cheminW->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!fichier) return derniereErreur();
        return toutLire(fichier.get());
    }

    Statut ecrireAtomique(const std::string& chemin, const std::string& contenu) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        supprimerTemporairesAbandonnes(*cheminW);
        std::wstring temporaire;
        auto fichier = creerTemporaire(*cheminW, temporaire);
        if (!fichier) return derniereErreur();
        Statut erreur = ecrireEtForcer(std::move(fichier), contenu);
        if (!erreur) erreur = remplacer(temporaire, *cheminW);
        if (erreur) DeleteFileW(temporaire.c_str());
        return erreur;
    }

    Statut ecrireNouveau(const std::string& chemin, const std::string& contenu) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        auto fichier = ouvrirNouveau(*cheminW);
        if (!fichier) return derniereErreur();
        return toutEcrire(fichier.get(), contenu);
    }

    Resultat<std::unique_ptr<FichierEcrit>> creerEcrit(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        auto fichier = fichierOuvert(
            CreateFileW(cheminW->c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!fichier) return derniereErreur();
        return std::unique_ptr<FichierEcrit>(
            std::make_unique<FichierEcritWindows>(std::move(fichier)));
    }

    Statut renommer(const std::string& de, const std::string& vers) override {
        auto deW = versUtf16(de);
        auto versW = versUtf16(vers);
        if (!deW) return deW.erreur();
        if (!versW) return versW.erreur();
        if (!MoveFileExW(deW->c_str(), versW->c_str(), MOVEFILE_REPLACE_EXISTING)) {
            return derniereErreur();
        }
        return {};
    }

    Resultat<std::vector<EntreeDossier>> lister(const std::string& dossier) override {
        auto motif = versUtf16(dossier);
        if (!motif) return motif.erreur();
        if (!motif->empty() && motif->back() != L'\\') *motif += L'\\';
        *motif += L'*';
        WIN32_FIND_DATAW trouve{};
        HANDLE recherche =
            FindFirstFileExW(motif->c_str(), FindExInfoBasic, &trouve, FindExSearchNameMatch,
                             nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (recherche == INVALID_HANDLE_VALUE) return derniereErreur();
        Poignee<HANDLE, FindClose> fin(recherche);
        std::vector<EntreeDossier> entrees;
        do {
            const std::wstring nom = trouve.cFileName;
            if (nom == L"." || nom == L"..") continue;
            entrees.push_back(entreeDe(nom, trouve.dwFileAttributes, trouve.nFileSizeHigh,
                                       trouve.nFileSizeLow, trouve.ftLastWriteTime));
        } while (FindNextFileW(recherche, &trouve));
        if (GetLastError() != ERROR_NO_MORE_FILES) return derniereErreur();
        return entrees;
    }

    std::optional<EntreeDossier> decrire(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        WIN32_FILE_ATTRIBUTE_DATA attributs{};
        if (!cheminW ||
            !GetFileAttributesExW(cheminW->c_str(), GetFileExInfoStandard, &attributs)) {
            return std::nullopt;
        }
        const auto separateur = cheminW->find_last_of(L"\\/");
        return entreeDe(
            separateur == std::wstring::npos ? *cheminW : cheminW->substr(separateur + 1),
            attributs.dwFileAttributes, attributs.nFileSizeHigh, attributs.nFileSizeLow,
            attributs.ftLastWriteTime);
    }

    std::vector<std::string> disquesFixes() override {
        std::vector<std::string> disques;
        const DWORD masque = GetLogicalDrives();
        for (int bit = 0; bit < 26; ++bit) {
            if (!(masque & (1u << bit))) continue;
            const std::wstring racine{static_cast<wchar_t>(L'A' + bit), L':', L'\\'};
            if (GetDriveTypeW(racine.c_str()) == DRIVE_FIXED)
                disques.push_back(depuisUtf16(racine));
        }
        return disques;
    }

    Statut supprimerFichierTrouve(const std::string& chemin) override {
        return supprimerParPoignee(chemin, Genre::fichier);
    }

    Statut supprimerLienTrouve(const std::string& chemin) override {
        return supprimerParPoignee(chemin, Genre::lien);
    }

    Statut supprimerDossierVide(const std::string& chemin) override {
        return supprimerParPoignee(chemin, Genre::dossier);
    }

    std::string cheminLong(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return chemin;
        std::wstring long_ = *cheminW;
        std::wstring tampon(MAX_PATH, L'\0');
        DWORD n = GetLongPathNameW(cheminW->c_str(), tampon.data(), tampon.size());
        if (n >= tampon.size()) {
            tampon.resize(n);
            n = GetLongPathNameW(cheminW->c_str(), tampon.data(), tampon.size());
        }
        if (n > 0 && n < tampon.size()) long_ = tampon.substr(0, n);
        const std::size_t garde = long_.size() >= 2 && long_[1] == L':' ? 3 : 1;
        while (long_.size() > garde && (long_.back() == L'\\' || long_.back() == L'/')) {
            long_.pop_back();
        }
        return depuisUtf16(long_);
    }

    Statut supprimer(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        if (!DeleteFileW(cheminW->c_str())) return derniereErreur();
        return {};
    }

    Resultat<std::string> cheminFinal(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        auto poignee =
            fichierOuvert(CreateFileW(cheminW->c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!poignee) return derniereErreur();
        const auto final_ = cheminDePoignee(poignee.get());
        if (!final_) return derniereErreur();
        // Wine names a file reached through a link out of its drives "\\?\unix\...", which
        // nothing opens again: only a path on a drive letter is one to keep or to run.
        const bool lecteur = final_->size() >= 3 && iswalpha((*final_)[0]) &&
                             (*final_)[1] == L':' && (*final_)[2] == L'\\';
        if (!lecteur) return Erreur{"chemin hors des lecteurs : " + chemin};
        return depuisUtf16(*final_);
    }

    Statut creerDossiers(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        const int code = SHCreateDirectoryExW(nullptr, cheminW->c_str(), nullptr);
        if (code != ERROR_SUCCESS && code != ERROR_ALREADY_EXISTS) {
            return erreurSysteme(static_cast<DWORD>(code));
        }
        return {};
    }
};
}  // namespace

std::unique_ptr<ServiceFichiers> fichiersWindows() { return std::make_unique<FichiersWindows>(); }
