/*
 * Stands in for the Windows shell: requests are recorded for the test to read, and answers come
 * from what the test set beforehand. Messages, openings, elevation and file dialogues stay in
 * memory, whereas versCorbeille really moves or deletes files in the simulated PC's folder. State
 * is read and written under one mutex; the NUL checks look at arguments alone and mostly come
 * before it.
 */
#include "shell_simule.h"

#include "chemin_natif.h"

#include <filesystem>

// The system takes none of these texts with a NUL in them: nothing is shown.
void ShellSimule::message(const std::string& texte) {
    if (contientNul(texte)) return;
    std::lock_guard garde(verrou_);
    messages_.push_back(texte);
}

void ShellSimule::ouvrir(const std::string& cible, const std::string& parametres) {
    if (contientNul(cible) || contientNul(parametres)) return;
    std::lock_guard garde(verrou_);
    ouvertures_.push_back({cible, parametres});
}

bool ShellSimule::relancerEnAdmin(const std::string& parametres) {
    if (contientNul(parametres)) return false;
    std::lock_guard garde(verrou_);
    // Counts refused elevations too, but not those turned away above for a NUL. The parameters
    // kept are those of the last request.
    ++demandesElevation_;
    parametresElevation_ = parametres;
    return elevationAcceptee_;
}

void ShellSimule::montrerAutreInstance() {
    std::lock_guard garde(verrou_);
    ++autreInstanceMontree_;
}

void ShellSimule::definirReponseElevation(bool acceptee) {
    std::lock_guard garde(verrou_);
    elevationAcceptee_ = acceptee;
}

std::vector<std::string> ShellSimule::messages() const {
    std::lock_guard garde(verrou_);
    return messages_;
}

std::vector<Ouverture> ShellSimule::ouvertures() const {
    std::lock_guard garde(verrou_);
    return ouvertures_;
}

int ShellSimule::demandesElevation() const {
    std::lock_guard garde(verrou_);
    return demandesElevation_;
}

std::string ShellSimule::parametresElevation() const {
    std::lock_guard garde(verrou_);
    return parametresElevation_;
}

int ShellSimule::autreInstanceMontree() const {
    std::lock_guard garde(verrou_);
    return autreInstanceMontree_;
}

std::string ShellSimule::choisirFichier(const std::string& titre,
                                        const std::vector<FiltreFichier>& filtres) {
    if (contientNul(titre)) return {};
    for (const auto& filtre : filtres) {
        if (contientNul(filtre.libelle) || contientNul(filtre.motif)) return {};
    }
    std::lock_guard garde(verrou_);
    // Recorded once all the texts are accepted. An empty answer can thus mean a rejected text or
    // no file set by the test; dialoguesFichier() tells them apart.
    dialoguesFichier_.push_back({titre, filtres});
    return fichierChoisi_;
}

void ShellSimule::definirFichierChoisi(std::string chemin) {
    std::lock_guard garde(verrou_);
    fichierChoisi_ = std::move(chemin);
}

std::vector<DialogueFichier> ShellSimule::dialoguesFichier() const {
    std::lock_guard garde(verrou_);
    return dialoguesFichier_;
}

std::optional<ContenuCorbeille> ShellSimule::corbeille() {
    std::lock_guard garde(verrou_);
    return corbeille_;
}

Statut ShellSimule::viderCorbeille() {
    std::lock_guard garde(verrou_);
    // Attempts are counted before the refusal is considered, so a failed emptying shows up too.
    ++vidages_;
    if (vidageRefuse_) return echec("la corbeille n'a pas pu être vidée");
    // No content stays no content instead of becoming an empty bin. The files already moved and
    // their list are left alone, so their numbers aren't reused.
    if (corbeille_) corbeille_ = ContenuCorbeille{};
    return {};
}

void ShellSimule::definirCorbeille(std::optional<ContenuCorbeille> contenu) {
    std::lock_guard garde(verrou_);
    corbeille_ = contenu;
}

void ShellSimule::refuserVidage(bool refuse) {
    std::lock_guard garde(verrou_);
    vidageRefuse_ = refuse;
}

int ShellSimule::vidagesCorbeille() const {
    std::lock_guard garde(verrou_);
    return vidages_;
}

namespace {
// The bytes of the files under an entry, links counted as themselves.
std::int64_t tailleEntree(const std::filesystem::path& entree) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    // symlink_status looks at the link itself: a link to a folder is not walked and weighs 0.
    if (!fs::is_directory(fs::symlink_status(entree, erreur))) {
        const auto taille = fs::is_regular_file(fs::symlink_status(entree, erreur))
                                ? fs::file_size(entree, erreur)
                                : 0;
        return erreur ? 0 : static_cast<std::int64_t>(taille);
    }
    std::int64_t total = 0;
    for (fs::recursive_directory_iterator it(entree, erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        // is_regular_file follows links, hence the second test; without it the target's bytes
        // would be counted.
        if (it->is_regular_file(erreur) && !it->is_symlink(erreur)) {
            total += static_cast<std::int64_t>(it->file_size(erreur));
        }
    }
    return total;
}
}  // namespace

// Decides in order: no bin, missing entry, too large for the bin, then the move.
Resultat<sortieCorbeille> ShellSimule::versCorbeille(const std::string& chemin) {
    namespace fs = std::filesystem;
    if (contientNul(chemin)) return caractereNul();
    std::lock_guard garde(verrou_);
    const Erreur refus{"impossible de mettre " + chemin + " à la corbeille"};
    if (sansCorbeille_) return Erreur{"ce disque n'a pas de corbeille"};
    const auto source = cheminNatif(fichiers_.local(chemin));
    std::error_code erreur;
    // A link whose target is gone still counts as present and can be thrown away.
    if (!fs::exists(fs::symlink_status(source, erreur))) return refus;
    // An entry exactly as large as the room still goes to the bin: with room for 100 bytes, 101
    // raises the question. Earlier entries don't reduce the room.
    if (tailleEntree(source) > placeCorbeille_) {
        questionsDefinitives_.push_back(chemin);
        // Keeping the file is a successful outcome, not an error; the question stays recorded.
        if (!suppressionDefinitiveAcceptee_) return sortieCorbeille::gardee;
        fs::remove_all(source, erreur);
        if (erreur) return refus;
        return sortieCorbeille::definitive;
    }
    // The number is the count of entries moved before this one, so the first goes to 0. The
    // variant that takes no lock is required, since this method already holds it.
    const auto place = cheminNatif(placeDansCorbeilleVerrouille(misALaCorbeille_.size()));
    fs::create_directories(place.parent_path(), erreur);
    fs::rename(source, place, erreur);
    // Nothing is recorded on failure, so the same number serves the next attempt and list
    // positions keep matching the folders.
    if (erreur) return refus;
    misALaCorbeille_.push_back(chemin);
    if (corbeille_) ++corbeille_->elements;
    return sortieCorbeille::corbeille;
}

void ShellSimule::definirPlaceCorbeille(std::int64_t octets) {
    std::lock_guard garde(verrou_);
    placeCorbeille_ = octets;
}

void ShellSimule::definirReponseSuppressionDefinitive(bool accepte) {
    std::lock_guard garde(verrou_);
    suppressionDefinitiveAcceptee_ = accepte;
}

std::vector<std::string> ShellSimule::questionsDefinitives() const {
    std::lock_guard garde(verrou_);
    return questionsDefinitives_;
}

bool ShellSimule::aUneCorbeille(const std::string& chemin) {
    std::lock_guard garde(verrou_);
    return !sansCorbeille_ && !contientNul(chemin);
}

void ShellSimule::definirSansCorbeille(bool sans) {
    std::lock_guard garde(verrou_);
    sansCorbeille_ = sans;
}

std::vector<std::string> ShellSimule::misALaCorbeille() const {
    std::lock_guard garde(verrou_);
    return misALaCorbeille_;
}

std::string ShellSimule::placeDansCorbeille(std::size_t n) const {
    std::lock_guard garde(verrou_);
    return placeDansCorbeilleVerrouille(n);
}

// The caller must hold verrou_. The path is computed without checking that entry n exists.
std::string ShellSimule::placeDansCorbeilleVerrouille(std::size_t n) const {
    // racine/lecteurs/C/x: three levels up is the PC's own folder.
    const auto racine =
        std::filesystem::path(fichiers_.local("C:\\x")).parent_path().parent_path().parent_path();
    return (racine / "corbeille" / std::to_string(n)).string();
}
