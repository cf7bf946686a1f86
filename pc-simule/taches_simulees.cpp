/*
 * Plays schtasks over a folder of task files: an argument list goes in, console text and an exit
 * code come out, and the folder holds what lasts between calls. schtasksSimule parses the options,
 * checks them and the task name, then hands over to creation or deletion, which both finish their
 * checks before touching the task's file. Refusals share one helper and exit code 1.
 * completerTacheWine stands apart: it works on two strings, copying sections of one over the same
 * sections of the other.
 */
#include "taches_simulees.h"

#include "core/texte.h"
#include "core/utf.h"
#include "tools/definition_tache.h"

#include <optional>

namespace {
ReponseOutil refus(std::string texte) { return {"ERROR: " + std::move(texte) + "\r\n", 1}; }

struct optionsSchtasks {
    std::string verbe;
    std::optional<std::string> nom;
    std::optional<std::string> xml;
    bool forcer = false;
    bool valides = true;
};

// The verb counts in first place only. An option with a value takes the next argument whatever it
// looks like, so "/TN /F" names the task "/F" and forces nothing. An unknown word, a second verb
// or an option left without its value clears `valides`; a repeated option keeps its last value.
optionsSchtasks lireOptions(const std::vector<std::string>& arguments) {
    optionsSchtasks o;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto option = minuscules(arguments[i]);
        const bool suivi = i + 1 < arguments.size();
        if (i == 0 && (option == "/create" || option == "/delete"))
            o.verbe = option;
        else if (option == "/tn" && suivi)
            o.nom = arguments[++i];
        else if (option == "/xml" && suivi)
            o.xml = arguments[++i];
        else if (option == "/f")
            o.forcer = true;
        else
            o.valides = false;
    }
    return o;
}

// The backslash is refused too, so a task in a subfolder cannot be named here. The last test
// refuses a name made only of spaces.
bool nomValide(const std::string& nom) {
    return !nom.empty() && nom.find_first_of("<>:\"/\\|?*") == std::string::npos &&
           nom.find_first_not_of(' ') != std::string::npos;
}

ReponseOutil creer(ServiceFichiers& fichiers, const std::string& chemin, const optionsSchtasks& o) {
    if (!o.xml) return refus("Invalid syntax. Mandatory option '/XML' is missing.");
    const auto octets = fichiers.lire(*o.xml);
    if (!octets) return refus("The system cannot find the file specified.");
    // Looked for in the raw bytes, ahead of lireTache, so the refusal does not hang on how the
    // parser treats a mark.
    if (octets->starts_with("\xEF\xBB\xBF")) return refus("The task XML is malformed.");
    const auto tache = lireTache(*octets);
    if (!tache) return refus("The task XML is malformed.");
    if (tache->actions == 0 || tache->commande.empty()) {
        return refus("The task XML is missing a required element or attribute.");
    }
    // The definition was checked first: a bad one gets its own message even when the task exists,
    // and /F cannot put it in place of a stored one.
    if (fichiers.existe(chemin) && !o.forcer) {
        return refus("Cannot create a file when that file already exists.");
    }
    // A value comes back only on failure, so a true test here is the refusal.
    if (auto erreur = fichiers.ecrireAtomique(chemin, enOctetsUtf16(texteTache(*octets)))) {
        return refus("Access is denied.");
    }
    return {"SUCCESS: The scheduled task \"" + *o.nom + "\" has successfully been created.\r\n", 0};
}

ReponseOutil supprimer(ServiceFichiers& fichiers, const std::string& chemin,
                       const optionsSchtasks& o) {
    if (o.xml) return refus("Invalid argument/option - '/XML'.");
    if (!fichiers.existe(chemin)) return refus("The system cannot find the file specified.");
    // Tested after existence, so deleting an absent task without /F reports the missing file and
    // not the confirmation.
    if (!o.forcer) return refus("The task was not deleted: no answer to the confirmation.");
    if (fichiers.supprimer(chemin)) return refus("Access is denied.");
    return {"SUCCESS: The scheduled task \"" + *o.nom + "\" was successfully deleted.\r\n", 0};
}

// The section `<nom ...>...</nom>` or `<nom/>`, from its start to its end; none when absent.
std::optional<std::pair<std::size_t, std::size_t>> section(std::string_view texte,
                                                           std::string_view nom) {
    const std::string ouvrante = "<" + std::string(nom);
    std::size_t debut = texte.find(ouvrante);
    while (debut != std::string_view::npos) {
        // The next character tells `<Actions>` from a longer name starting the same way. At the
        // end of the text, 0 matches nothing and the search goes on.
        const char apres =
            debut + ouvrante.size() < texte.size() ? texte[debut + ouvrante.size()] : 0;
        if (apres == '>' || apres == '/' || apres == ' ') break;
        debut = texte.find(ouvrante, debut + 1);
    }
    if (debut == std::string_view::npos) return std::nullopt;
    const auto finBalise = texte.find('>', debut);
    if (finBalise == std::string_view::npos) return std::nullopt;
    // The second offset is one past the end: `<Triggers/>` starting at 10 has its '>' at 20 and
    // gives {10, 21}.
    if (texte[finBalise - 1] == '/') return std::pair{debut, finBalise + 1};
    const std::string fermante = "</" + std::string(nom) + ">";
    const auto fin = texte.find(fermante, finBalise);
    if (fin == std::string_view::npos) return std::nullopt;
    return std::pair{debut, fin + fermante.size()};
}
}  // namespace

ReponseOutil schtasksSimule(ServiceFichiers& fichiers, const std::string& dossierTaches,
                            const std::vector<std::string>& arguments) {
    const auto o = lireOptions(arguments);
    if (!o.valides || o.verbe.empty()) return refus("Invalid argument/option.");
    if (!o.nom) return refus("Invalid syntax. Mandatory option '/TN' is missing.");
    if (!nomValide(*o.nom))
        return refus("The filename, directory name, or volume label syntax is incorrect.");
    const auto chemin = dossierTaches + "\\" + *o.nom;
    return o.verbe == "/create" ? creer(fichiers, chemin, o) : supprimer(fichiers, chemin, o);
}

std::string completerTacheWine(std::string stockee, std::string_view source) {
    const std::string fin = "</Task>";
    if (const auto p = stockee.find(fin); p != std::string::npos) stockee.resize(p + fin.size());
    // Both sections are searched again at each turn, because a replacement shifts the offsets of
    // what follows it. One absent from either text is skipped: nothing is inserted or removed.
    for (const auto* nom : {"Triggers", "Principals", "Actions"}) {
        const auto donnee = section(source, nom);
        const auto gardee = section(stockee, nom);
        if (!donnee || !gardee) continue;
        stockee.replace(gardee->first, gardee->second - gardee->first,
                        source.substr(donnee->first, donnee->second - donnee->first));
    }
    return stockee;
}
