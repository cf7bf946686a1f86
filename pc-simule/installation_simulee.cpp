/*
 * Plays the system's part in an installation: file identities, short names, protected folders,
 * shortcuts and program starts. Files and folders are looked up through `fichiers_`, and shortcuts
 * are written there as JSON, whereas protections, short names and recorded starts live in memory
 * under one mutex. Both ways of starting a program go through `demarrer`, which checks the request
 * and records it without launching anything. Paths and texts holding a NUL are refused in the
 * identity, protection, shortcut-writing and start calls.
 */
#include "installation_simulee.h"

#include "chemin_natif.h"
#include "core/chemin_windows.h"
#include "core/json_borne.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {
bool unNul(const std::vector<std::string>& textes) {
    for (const auto& t : textes) {
        if (contientNul(t)) return true;
    }
    return false;
}
}  // namespace

// `weakly_canonical` resolves the links and dots in the part of the path that exists and keeps the
// rest, so a path not yet created gets a key too. Protecting, asking and reopening must all use
// this key, or a folder reached through a link would not be found.
std::string InstallationSimulee::cle(const std::string& chemin) const {
    return cleChemin(fs::weakly_canonical(cheminNatif(fichiers_.local(chemin))).generic_string());
}

std::optional<IdentiteFichier> InstallationSimulee::identite(const std::string& chemin) {
    // `c_str()` below would end at the NUL and `stat` would then describe another, shorter path.
    if (contientNul(chemin)) return std::nullopt;
#ifdef _WIN32
    // MinGW's stat gives no file index: the file's one long name stands for it.
    if (!fichiers_.existe(chemin)) return std::nullopt;
    return IdentiteFichier{0, std::hash<std::string>{}(cle(chemin))};
#else
    struct stat etat {};
    // `stat` follows links, so a link and its target have the same identity, as do two hard links
    // to one file.
    if (::stat(fichiers_.local(chemin).c_str(), &etat) != 0) return std::nullopt;
    return IdentiteFichier{static_cast<std::uint64_t>(etat.st_dev),
                           static_cast<std::uint64_t>(etat.st_ino)};
#endif
}

std::string InstallationSimulee::cheminCourt(const std::string& chemin) {
    std::lock_guard garde(verrou_);
    // Matched on the path's text alone, unlike the protected folders, so the file need not exist;
    // `definirCourt` builds its key the same way.
    const auto trouve = courts_.find(cleChemin(chemin));
    return trouve == courts_.end() ? chemin : trouve->second;
}

Statut InstallationSimulee::protegerDossier(const std::string& dossier) {
    if (contientNul(dossier)) return caractereNul();
    const auto entree = fichiers_.decrire(dossier);
    if (!entree || !entree->dossier) return echec("dossier introuvable : " + dossier);
    std::lock_guard garde(verrou_);
    proteges_.insert(cle(dossier));
    return {};
}

bool InstallationSimulee::dossierProtege(const std::string& dossier) {
    if (contientNul(dossier)) return false;
    std::lock_guard garde(verrou_);
    return proteges_.contains(cle(dossier));
}

void InstallationSimulee::ouvrirAuxUtilisateurs(const std::string& dossier) {
    std::lock_guard garde(verrou_);
    proteges_.erase(cle(dossier));
}

Statut InstallationSimulee::creerRaccourci(const std::string& lien, const Raccourci& r) {
    if (unNul({lien, r.cible, r.dossierTravail, r.icone, r.description})) return caractereNul();
    const auto dossier = fichiers_.decrire(dossierParent(lien));
    if (!dossier || !dossier->dossier) return echec("dossier introuvable : " + dossierParent(lien));
    // These names must stay the ones `lireRaccourci` asks for: a name it does not find silently
    // becomes an empty text or index 0.
    const json champs{{"cible", r.cible},
                      {"dossier", r.dossierTravail},
                      {"icone", r.icone},
                      {"index", r.indexIcone},
                      {"description", r.description}};
    return fichiers_.ecrireAtomique(lien, champs.dump());
}

Resultat<Raccourci> InstallationSimulee::lireRaccourci(const std::string& lien) {
    const auto texte = fichiers_.lire(lien);
    if (!texte) return texte.erreur();
    // With exceptions turned off, invalid JSON yields a discarded value, which is not an object
    // and so takes the same error path as valid JSON of another kind.
    const auto champs = json::parse(*texte, nullptr, false);
    if (!champs.is_object()) return Erreur{"raccourci illisible : " + lien};
    return Raccourci{champs.value("cible", ""), champs.value("dossier", ""),
                     champs.value("icone", ""), champs.value("index", 0),
                     champs.value("description", "")};
}

// What the system refuses to start, else the start recorded; `textes` are every text it got.
Statut InstallationSimulee::demarrer(DemarrageSimule demarrage,
                                     const std::vector<std::string>& textes) {
    if (unNul(textes)) return caractereNul();
    const std::string& programme = demarrage.programme;
    if (!fichiers_.existe(programme)) return echec("fichier introuvable : " + programme);
    if (!estAbsolu(programme)) return echec("chemin relatif refusé : " + programme);
    std::lock_guard garde(verrou_);
    // The refusal is tested last, so a missing or relative program still reports its own reason.
    // Only a start that passes every test is recorded.
    if (refus_) return echec("le système a refusé de démarrer " + programme);
    // `programme` refers into `demarrage`, so it must not be used after this move.
    demarrages_.push_back(std::move(demarrage));
    return {};
}

Statut InstallationSimulee::demarrerDetache(const std::string& programme,
                                            const std::vector<std::string>& arguments,
                                            const std::string& dossierTravail) {
    // The program and folder join the arguments so that a single NUL check covers them all.
    std::vector<std::string> textes = arguments;
    textes.push_back(programme);
    textes.push_back(dossierTravail);
    return demarrer({programme, arguments, {}, dossierTravail, {}, false}, textes);
}

Statut InstallationSimulee::demarrerCache(const std::string& programme,
                                          const std::string& ligneDeCommande,
                                          const VariablesEnvironnement& variables) {
    std::vector<std::string> textes{programme, ligneDeCommande};
    for (const auto& [nom, valeur] : variables) {
        textes.push_back(nom);
        textes.push_back(valeur);
    }
    // The fields follow the order of `DemarrageSimule`: a hidden start has a command line and
    // variables but no argument list or working folder, and its last field is true.
    return demarrer({programme, {}, ligneDeCommande, {}, variables, true}, textes);
}

void InstallationSimulee::definirCourt(const std::string& long_, const std::string& court) {
    std::lock_guard garde(verrou_);
    courts_[cleChemin(long_)] = court;
}

void InstallationSimulee::refuserDemarrages(bool oui) {
    std::lock_guard garde(verrou_);
    refus_ = oui;
}

std::vector<DemarrageSimule> InstallationSimulee::demarrages() const {
    std::lock_guard garde(verrou_);
    return demarrages_;
}
