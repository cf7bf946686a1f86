#pragma once
// The shell of the simulated PC: it shows nothing and remembers every request.
#include "fichiers_posix.h"
#include "plateforme/shell.h"

#include <limits>
#include <mutex>
#include <string>
#include <vector>

struct Ouverture {
    std::string cible;
    std::string parametres;
    bool operator==(const Ouverture&) const = default;
};

struct DialogueFichier {
    std::string titre;
    std::vector<FiltreFichier> filtres;
};

class ShellSimule : public ServiceShell {
  public:
    // The bin is a folder "corbeille" beside the PC's drives.
    explicit ShellSimule(FichiersPosix& fichiers) : fichiers_(fichiers) {}
    void message(const std::string& texte) override;
    void ouvrir(const std::string& cible, const std::string& parametres) override;
    bool relancerEnAdmin(const std::string& parametres) override;
    void montrerAutreInstance() override;
    // Like the system's, refuses a text holding a NUL, then shows nothing.
    std::string choisirFichier(const std::string& titre,
                               const std::vector<FiltreFichier>& filtres) override;
    std::optional<ContenuCorbeille> corbeille() override;
    bool aUneCorbeille(const std::string& chemin) override;
    // Moves the entry into the bin folder as it is, links included. One larger than the bin's
    // room is deleted for good if the user agrees to the question, as the shell does.
    Resultat<sortieCorbeille> versCorbeille(const std::string& chemin) override;
    Statut viderCorbeille() override;

    // What the user answers to the elevation prompt: true accepts.
    void definirReponseElevation(bool acceptee);
    std::vector<std::string> messages() const;
    std::vector<Ouverture> ouvertures() const;
    int demandesElevation() const;
    // The parameters of the last request.
    std::string parametresElevation() const;
    int autreInstanceMontree() const;
    // What the user picks in the next file dialogs; empty cancels.
    void definirFichierChoisi(std::string chemin);
    // Title and filters of each dialog shown.
    std::vector<DialogueFichier> dialoguesFichier() const;
    // What the recycle bins hold; none makes the query fail. Empty to start with.
    void definirCorbeille(std::optional<ContenuCorbeille> contenu);
    // The next empties fail and leave the bins as they are.
    void refuserVidage(bool refuse);
    int vidagesCorbeille() const;
    // The drives have no bin: moves to it fail.
    void definirSansCorbeille(bool sans);
    // The bin's room in bytes (none to start with), and the user's answer to the question
    // asked before an entry too large for it is deleted for good: true deletes it.
    void definirPlaceCorbeille(std::int64_t octets);
    void definirReponseSuppressionDefinitive(bool accepte);
    // The entries that question was asked for, in order.
    std::vector<std::string> questionsDefinitives() const;
    // What was moved to the bin, by the path the program gave, in order.
    std::vector<std::string> misALaCorbeille() const;
    // Where the bin keeps the n-th of them.
    std::string placeDansCorbeille(std::size_t n) const;

  private:
    std::string placeDansCorbeilleVerrouille(std::size_t n) const;

    mutable std::mutex verrou_;
    bool elevationAcceptee_ = true;
    std::vector<std::string> messages_;
    std::vector<Ouverture> ouvertures_;
    int demandesElevation_ = 0;
    std::string parametresElevation_;
    int autreInstanceMontree_ = 0;
    std::string fichierChoisi_;
    std::vector<DialogueFichier> dialoguesFichier_;
    std::optional<ContenuCorbeille> corbeille_ = ContenuCorbeille{};
    bool vidageRefuse_ = false;
    int vidages_ = 0;
    FichiersPosix& fichiers_;
    bool sansCorbeille_ = false;
    std::vector<std::string> misALaCorbeille_;
    std::int64_t placeCorbeille_ = std::numeric_limits<std::int64_t>::max();
    bool suppressionDefinitiveAcceptee_ = false;
    std::vector<std::string> questionsDefinitives_;
};
