/*
 * Carries out the simulated PC's file operations on the real file system. A path given by the
 * program goes through `local`, which swaps a known short name for its long one, maps the drive to
 * a folder under `racine_` and, outside Windows, looks up the letter case used on disk; the
 * operation then works on the result. Sets of such mapped paths record which files are held open
 * or running, and deletions, replacements and renames consult them first. `verrou_` guards these
 * sets and the refused reads, while `verrouNoms_` guards the short names, so a path can be mapped
 * while `verrou_` is held.
 */
#include "fichiers_posix.h"

#include "chemin_natif.h"
#include "core/texte.h"
#include "lire_fichier.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <fstream>
#include <random>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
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
    // Read-only is enough for `fsync`, and it lets the same function open a folder, which
    // `ecrireAtomique` needs after its rename.
    const int fd = ::open(chemin.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#endif
}

// The stream is tested only after `close`, because buffered bytes may fail to reach the file until
// then. A failed open sets the same error state, so it needs no test of its own.
bool ecrireFichier(const fs::path& chemin, const std::string& contenu) {
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    fichier.close();
    return static_cast<bool>(fichier);
}

// Fails on any name already there; on Linux a link there is refused, not followed.
int creerExclusif(const fs::path& chemin) {
#ifdef _WIN32
    // Without `_O_BINARY` the Windows runtime would turn line feeds into CR LF pairs and change
    // the content.
    return ::_wopen(chemin.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                    _S_IREAD | _S_IWRITE);
#else
    return ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
#endif
}

// `write` may take fewer bytes than asked, so the loop resumes after those accepted. Pieces stop
// at 1 GiB to fit the unsigned count and int result of the Windows call: 2.5 GiB goes out as at
// least three pieces. Empty content succeeds without a call.
bool toutEcrire(int fd, std::string_view contenu) {
    constexpr std::size_t morceauMax = 1u << 30;
    std::size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const auto morceau = static_cast<unsigned>(std::min(contenu.size() - ecrits, morceauMax));
        const auto fait = ::write(fd, contenu.data() + ecrits, morceau);
        if (fait <= 0) return false;
        ecrits += static_cast<std::size_t>(fait);
    }
    return true;
}

// Unique among processes too: two test runs may share a folder.
fs::path temporaireA(const fs::path& chemin) {
    // The random part is drawn once per process and the counter grows at each call, so two threads
    // writing one target get different names, such as "a.txt.tmp-77-0" and "a.txt.tmp-77-1". The
    // suffix is added to the full path, which keeps the temporary file in its target's folder,
    // where a rename need not cross file systems.
    static std::atomic<unsigned> compteur{0};
    static const auto graine = std::random_device{}();
    auto temporaire = chemin;
    temporaire += ".tmp-" + std::to_string(graine) + "-" + std::to_string(compteur++);
    return temporaire;
}

Erreur erreurEcriture(const std::string& chemin) {
    return Erreur{"impossible d'écrire le fichier " + chemin};
}

// Accepts "C:", "C:\a" and "C:/a" but not "C:a", which Windows reads as relative to the drive's
// current folder. The cast matters because `isalpha` is undefined for a negative char, as a UTF-8
// byte can be.
bool cheminDeLecteur(const std::string& chemin) {
    return chemin.size() >= 2 && std::isalpha(static_cast<unsigned char>(chemin[0])) &&
           chemin[1] == ':' && (chemin.size() == 2 || chemin[2] == '\\' || chemin[2] == '/');
}

// Describes the name itself, not what it points to, so a link whose target is gone still gives an
// entry. The deleting methods rely on this to tell a link from a file or folder.
std::optional<EntreeDossier> entreeDe(const fs::path& chemin) {
    std::error_code erreur;
    const auto etat = fs::symlink_status(chemin, erreur);
    if (erreur || !fs::exists(etat)) return std::nullopt;
    EntreeDossier entree;
    const auto nom = chemin.filename().u8string();
    entree.nom.assign(nom.begin(), nom.end());
    entree.lien = fs::is_symlink(etat);
    // Windows marks a junction or a link to a folder as a folder too.
    entree.dossier =
        fs::is_directory(etat) || (entree.lien && fs::is_directory(fs::status(chemin, erreur)));
    entree.lectureSeule = (etat.permissions() & fs::perms::owner_write) == fs::perms::none;
    if (fs::is_regular_file(etat)) entree.taille = fs::file_size(chemin, erreur);
    // `last_write_time` follows links and would give the target's date, so a link keeps the
    // default one. `floor` rounds down before 1970 too: half a second before the epoch gives -1,
    // not 0.
    if (!entree.lien) {
        const auto ecrit = fs::last_write_time(chemin, erreur);
        if (!erreur) {
            entree.modifie =
                std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(ecrit))
                    .time_since_epoch()
                    .count();
        }
    }
    return entree;
}

bool separateur(char c) { return c == '\\' || c == '/'; }

std::string sansSeparateurFinal(std::string chemin) {
    // Three characters keep the root "C:\" whole, since "C:" alone means something else; one keeps
    // "/". Thus "C:\a\\" becomes "C:\a". An empty path fails the size test before `back` is
    // reached.
    const std::size_t garde = cheminDeLecteur(chemin) ? 3 : 1;
    while (chemin.size() > garde && separateur(chemin.back())) chemin.pop_back();
    return chemin;
}

#ifndef _WIN32
// Windows finds a name in any letter case: a drive path takes the case it has on disk.
std::string casseDuDisque(const std::string& natif) {
    std::error_code erreur;
    const fs::path chemin = cheminNatif(natif);
    // The recursion climbs until a folder exists as spelled or the root is reached, then corrects
    // the names on the way back down. With "Users/Bob" on disk, "C/users/BOB" first becomes
    // "C/Users", then "C/Users/Bob". An exact spelling is returned at once, ahead of names
    // differing only in case.
    if (fs::exists(fs::symlink_status(chemin, erreur)) || !chemin.has_relative_path() ||
        chemin.parent_path() == chemin) {
        return natif;
    }
    const auto parentU8 = chemin.parent_path().u8string();
    const std::string parent = casseDuDisque(std::string(parentU8.begin(), parentU8.end()));
    const auto nomU8 = chemin.filename().u8string();
    const std::string nom(nomU8.begin(), nomU8.end());
    fs::directory_iterator it(cheminNatif(parent), erreur);
    for (; !erreur && it != fs::directory_iterator(); it.increment(erreur)) {
        const auto trouve = it->path().filename().u8string();
        const std::string surDisque(trouve.begin(), trouve.end());
        if (egalSansCasse(surDisque, nom)) return parent + "/" + surDisque;
    }
    // No entry matches, or the parent cannot be listed: the name stays as given, so a new file can
    // be created with the caller's spelling inside a folder found in another case.
    return parent + "/" + nom;
}
#endif

// The match must end at a separator or at the end of the path: "C:\PROGRA~1" is a prefix of
// "c:\progra~1\x" but not of "C:\PROGRA~10".
bool commenceSansCasse(const std::string& chemin, const std::string& debut) {
    return chemin.size() >= debut.size() &&
           egalSansCasse(std::string_view(chemin).substr(0, debut.size()), debut) &&
           (chemin.size() == debut.size() || separateur(chemin[debut.size()]));
}
}  // namespace

std::string FichiersPosix::local(const std::string& chemin) const {
    std::string resultat = chemin;
    // The program writes "\\" where the test folder's own paths have "/".
    const auto unifie = [](std::string c) {
        std::replace(c.begin(), c.end(), '\\', '/');
        return c;
    };
    // In a Windows build `racine_` starts with a drive letter itself, so the prefix test keeps
    // paths already inside the test folder from being mapped a second time.
    if (!racine_.empty() && cheminDeLecteur(chemin) &&
        !unifie(chemin).starts_with(unifie(racine_))) {
        // Short names are recorded as Windows paths, so they are replaced before the drive is
        // mapped. With `racine_` "/tmp/t", "c:\Users\a" becomes "/tmp/t/lecteurs/C/Users/a": the
        // letter is put in upper case and the colon dropped.
        const std::string long_ = nomsLongs(chemin);
        resultat = racine_ + "/lecteurs/" +
                   static_cast<char>(std::toupper(static_cast<unsigned char>(long_[0]))) +
                   long_.substr(2);
#ifndef _WIN32
        std::replace(resultat.begin(), resultat.end(), '\\', '/');
        return casseDuDisque(resultat);
#endif
    }
#ifndef _WIN32
    std::replace(resultat.begin(), resultat.end(), '\\', '/');
#endif
    return resultat;
}

Resultat<std::vector<EntreeDossier>> FichiersPosix::lister(const std::string& dossier) {
    if (contientNul(dossier)) return caractereNul();
    std::error_code erreur;
    fs::directory_iterator it(cheminNatif(local(dossier)), erreur);
    if (erreur) return Erreur{"impossible de lister le dossier " + dossier};
    std::vector<EntreeDossier> entrees;
    for (; it != fs::directory_iterator(); it.increment(erreur)) {
        // An entry that disappears between the listing and its description is skipped and does not
        // fail the whole list.
        if (auto entree = entreeDe(it->path())) entrees.push_back(std::move(*entree));
    }
    // A failed `increment` ends the loop by making the iterator equal to the end, so the error has
    // to be tested here; otherwise a partial list would pass for a full one.
    if (erreur) return Erreur{"impossible de lister le dossier " + dossier};
    return entrees;
}

std::optional<EntreeDossier> FichiersPosix::decrire(const std::string& chemin) {
    if (contientNul(chemin)) return std::nullopt;
    return entreeDe(cheminNatif(local(chemin)));
}

// Without `racine_` the list is empty, whatever drives the machine has.
std::vector<std::string> FichiersPosix::disquesFixes() {
    std::vector<std::string> disques;
    for (char lettre = 'A'; lettre <= 'Z'; ++lettre) {
        const std::string racine = std::string(1, lettre) + ":\\";
        std::error_code erreur;
        if (!racine_.empty() && fs::is_directory(cheminNatif(local(racine)), erreur)) {
            disques.push_back(racine);
        }
    }
    return disques;
}

Statut FichiersPosix::supprimer(const std::string& chemin) {
    if (contientNul(chemin)) return caractereNul();
    std::error_code erreur;
    const std::string ici = local(chemin);
    const auto natif = cheminNatif(ici);
    bool tenu = false;
    {
        std::lock_guard garde(verrou_);
        tenu = verrouilles_.contains(ici);
    }
    // Like Windows, a running image or a file held open without leave to delete stays.
    if (enCours(ici) || tenu || fs::is_directory(fs::symlink_status(natif, erreur)) ||
        !fs::remove(natif, erreur)) {
        return echec("impossible de supprimer le fichier " + chemin);
    }
    return {};
}

Statut FichiersPosix::supprimerFichierTrouve(const std::string& chemin) {
    if (contientNul(chemin)) return caractereNul();
    const std::string ici = local(chemin);
    const auto natif = cheminNatif(ici);
    const auto entree = entreeDe(natif);
    bool tenu = false;
    {
        std::lock_guard garde(verrou_);
        tenu = verrouilles_.contains(ici) || executables_.contains(ici);
    }
    std::error_code erreur;
    // On POSIX, deleting depends on the rights of the folder, not of the file, so `fs::remove`
    // would accept a read-only file; the explicit test gives the Windows behaviour. A file already
    // gone counts as a failure.
    if (!entree || entree->lien || entree->dossier || entree->lectureSeule || tenu ||
        !fs::remove(natif, erreur)) {
        return echec("impossible de supprimer le fichier " + chemin);
    }
    return {};
}

Statut FichiersPosix::supprimerLienTrouve(const std::string& chemin) {
    if (contientNul(chemin)) return caractereNul();
    const auto natif = cheminNatif(local(chemin));
    const auto entree = entreeDe(natif);
    std::error_code erreur;
    // `fs::remove` deletes the link and leaves its target alone.
    if (!entree || !entree->lien || !fs::remove(natif, erreur)) {
        return echec("impossible de supprimer le lien " + chemin);
    }
    return {};
}

Statut FichiersPosix::supprimerDossierVide(const std::string& chemin) {
    if (contientNul(chemin)) return caractereNul();
    const auto natif = cheminNatif(local(chemin));
    const auto entree = entreeDe(natif);
    std::error_code erreur;
    // `fs::is_empty` gives false on an error, so a folder that cannot be read is refused as well.
    if (!entree || entree->lien || !entree->dossier || !fs::is_empty(natif, erreur) ||
        !fs::remove(natif, erreur)) {
        return echec("impossible de supprimer le dossier " + chemin);
    }
    return {};
}

// Works on the text alone: the path need not exist, and its letter case is kept outside the part
// replaced.
std::string FichiersPosix::cheminLong(const std::string& chemin) {
    return nomsLongs(sansSeparateurFinal(chemin));
}

Resultat<std::string> FichiersPosix::cheminFinal(const std::string& chemin) {
    if (contientNul(chemin)) return caractereNul();
    std::error_code erreur;
    const auto final_ = fs::canonical(cheminNatif(local(chemin)), erreur);
    if (erreur) return Erreur{"chemin introuvable : " + chemin};
    const auto u8 = final_.generic_u8string();
    const std::string natif(u8.begin(), u8.end());
    // The drives folder is resolved too, because the test folder may itself lie behind a link;
    // comparing a resolved path with an unresolved base would then refuse valid files.
    const auto lecteurs =
        fs::weakly_canonical(cheminNatif(racine_ + "/lecteurs"), erreur).generic_u8string();
    const std::string base = std::string(lecteurs.begin(), lecteurs.end()) + "/";
    if (racine_.empty()) return natif;
    // As under Wine, a link out of the drives leads to a path no program opens again.
    if (!natif.starts_with(base) || natif.size() < base.size() + 1) {
        return Erreur{"chemin hors des lecteurs : " + chemin};
    }
    // With the base "/t/lecteurs/", "/t/lecteurs/C/Users/a" gives the letter "C" and the rest
    // "Users/a", hence "C:\Users\a". The drive folder alone has no rest and gives "C:\"; the size
    // test keeps `substr` from starting past the end.
    const auto reste = natif.size() > base.size() + 1 ? natif.substr(base.size() + 2) : "";
    std::string windows = natif.substr(base.size(), 1) + ":\\" + reste;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    while (windows.size() > 3 && windows.back() == '\\') windows.pop_back();
    return windows;
}

std::string FichiersPosix::nomsLongs(const std::string& chemin) const {
    std::lock_guard garde(verrouNoms_);
    // The first match in map order wins and only one replacement is made. The result takes the
    // recorded spelling of the long name.
    for (const auto& [court, long_] : nomsCourts_) {
        if (commenceSansCasse(chemin, court)) return long_ + chemin.substr(court.size());
    }
    return chemin;
}

void FichiersPosix::verrouiller(const std::string& chemin) {
    // The mapped path is stored, so another spelling of an existing file finds the same entry. It
    // is computed before `verrou_` is taken, which keeps the directory search out of the lock.
    const std::string natif = local(chemin);
    std::lock_guard garde(verrou_);
    verrouilles_.insert(natif);
}

void FichiersPosix::deverrouiller(const std::string& chemin) {
    const std::string natif = local(chemin);
    std::lock_guard garde(verrou_);
    verrouilles_.erase(natif);
}

// `long_` should be a full drive path: `local` takes its first character as the drive letter and
// drops the second.
void FichiersPosix::definirNomCourt(const std::string& court, const std::string& long_) {
    std::lock_guard garde(verrouNoms_);
    nomsCourts_[court] = long_;
}

Statut FichiersPosix::creerDossiers(const std::string& chemin) {
    if (contientNul(chemin)) return caractereNul();
    std::error_code erreur;
    const auto natif = cheminNatif(local(chemin));
    fs::create_directories(natif, erreur);
    // The state of the disk decides, not the result of the creation: a folder already there is a
    // success, a file in its place a failure.
    if (!fs::is_directory(natif, erreur)) return echec("impossible de créer le dossier " + chemin);
    return {};
}

bool FichiersPosix::existe(const std::string& chemin) {
    if (contientNul(chemin)) return false;
    std::error_code erreur;
    // Follows links, unlike `decrire`: a link whose target is missing does not exist here.
    return fs::exists(cheminNatif(local(chemin)), erreur);
}

Resultat<std::string> FichiersPosix::lire(const std::string& chemin) {
    if (contientNul(chemin)) return caractereNul();
    const Erreur illisible{"impossible de lire le fichier " + chemin};
    {
        std::lock_guard garde(verrou_);
        // The key is the path exactly as the caller wrote it, not the mapped one, so
        // `refuserLectures` must be given the same spelling. With a count of 2, two reads fail and
        // the third goes through.
        auto refus = lecturesRefusees_.find(chemin);
        if (refus != lecturesRefusees_.end() && refus->second > 0) {
            --refus->second;
            return illisible;
        }
    }
    auto contenu = lireFichier(local(chemin));
    if (!contenu) return illisible;
    return std::move(*contenu);
}

void FichiersPosix::refuserLectures(const std::string& chemin, int nombre) {
    std::lock_guard garde(verrou_);
    lecturesRefusees_[chemin] = nombre;
}

Statut FichiersPosix::ecrireAtomique(const std::string& chemin, const std::string& contenu) {
    if (contientNul(chemin)) return caractereNul();
    const auto cible = cheminNatif(local(chemin));
    if (enCours(local(chemin))) return erreurEcriture(chemin);
    const auto temporaire = temporaireA(cible);
    std::error_code erreur;
    // The content is forced to disk before the rename, so the target's name does not come to point
    // at data still unwritten. Readers of the target see the old content or the new, not a
    // mixture.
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

Statut FichiersPosix::ecrireNouveau(const std::string& chemin, const std::string& contenu) {
    if (contientNul(chemin)) return caractereNul();
    const int fd = creerExclusif(cheminNatif(local(chemin)));
    if (fd < 0) return echec("impossible de créer le fichier " + chemin);
    const bool ecrit = toutEcrire(fd, contenu);
    // `close` comes first in the test so that it runs even after a failed write; it can also
    // report a write error of its own.
    if (::close(fd) != 0 || !ecrit) return erreurEcriture(chemin);
    return {};
}

namespace {
// Owns the descriptor, with -1 meaning closed. Copying is forbidden because two objects would
// close the same number. Destruction without `terminer` closes the file but does not force it to
// disk.
class FichierEcritPosix final : public FichierEcrit {
  public:
    FichierEcritPosix(int fd, std::string chemin) : fd_(fd), chemin_(std::move(chemin)) {}
    ~FichierEcritPosix() override {
        if (fd_ >= 0) ::close(fd_);
    }
    FichierEcritPosix(const FichierEcritPosix&) = delete;
    FichierEcritPosix& operator=(const FichierEcritPosix&) = delete;
    Statut ecrire(std::string_view octets) override {
        if (fd_ < 0 || !toutEcrire(fd_, octets)) return erreurEcriture(chemin_);
        return {};
    }
    Statut terminer() override {
        if (fd_ < 0) return erreurEcriture(chemin_);
#ifndef _WIN32
        const bool force = ::fsync(fd_) == 0;
#else
        const bool force = true;
#endif
        const bool ferme = ::close(fd_) == 0;
        // Cleared even on failure: the system may reuse the number for another file, which the
        // destructor would then close. Any later `ecrire` or `terminer` reports an error.
        fd_ = -1;
        if (!force || !ferme) return erreurEcriture(chemin_);
        return {};
    }

  private:
    int fd_;
    std::string chemin_;
};
}  // namespace

Resultat<std::unique_ptr<FichierEcrit>> FichiersPosix::creerEcrit(const std::string& chemin) {
    if (contientNul(chemin)) return caractereNul();
    const int fd = creerExclusif(cheminNatif(local(chemin)));
    if (fd < 0) return Erreur{"impossible de créer le fichier " + chemin};
    return std::unique_ptr<FichierEcrit>(std::make_unique<FichierEcritPosix>(fd, chemin));
}

Statut FichiersPosix::renommer(const std::string& de, const std::string& vers) {
    if (contientNul(de) || contientNul(vers)) return caractereNul();
    std::error_code erreur;
    // Only the destination is tested, since a running image may change its name but not be
    // replaced.
    if (enCours(local(vers))) return echec("impossible de renommer " + de + " en " + vers);
    fs::rename(cheminNatif(local(de)), cheminNatif(local(vers)), erreur);
    if (erreur) return echec("impossible de renommer " + de + " en " + vers);
    // The running mark follows the image to its new name. `local` takes `verrouNoms_` while
    // `verrou_` is held here; taking them in the opposite order elsewhere could deadlock.
    std::lock_guard garde(verrou_);
    if (executables_.erase(local(de)) > 0) executables_.insert(local(vers));
    return {};
}

void FichiersPosix::executer(const std::string& chemin) {
    const std::string natif = local(chemin);
    std::lock_guard garde(verrou_);
    executables_.insert(natif);
}

// Expects a path already mapped by `local`, and a caller that does not hold `verrou_`.
bool FichiersPosix::enCours(const std::string& natif) {
    std::lock_guard garde(verrou_);
    return executables_.contains(natif);
}
