#include "core/donnees.h"

#include "core/json_borne.h"
#include "core/texte.h"
#include "plateforme/plateforme.h"

#include <chrono>
#include <limits>

Donnees donnees;

namespace {
std::mutex verrouDonnees;
constexpr const char* nomFichierDonnees = "Vellumtide.json";
// Far deeper than any backup the program writes. Copying or indenting a value nested tens of
// thousands deep would exhaust the stack or the memory.
constexpr int profondeurMaxDonnees = 64;
// Another program (an antivirus, a backup tool) may hold the file for a moment.
constexpr int essaisLecture = 13;
constexpr std::chrono::milliseconds pauseLecture{250};

constexpr const char* texteIllisible =
    "le fichier de données de Vellumtide ne peut pas être lu. Ferme le programme qui "
    "l'utilise, puis relance Vellumtide";
constexpr const char* texteNonMisDeCote =
    "le fichier de données de Vellumtide est endommagé et n'a pas pu être mis de côté. "
    "Relance Vellumtide";

// Set at loading when the file holds what this run could not take in and could not keep a
// copy of: replacing the file would lose its backups, so every write is refused with it.
std::string refusEcriture;

// Reads fields one by one, like a lenient decoder: a field of the wrong JSON type keeps
// its zero value and the others are still read.
struct Lecteur {
    bool propre = true;

    const json* champ(const json& objet, const char* cle) {
        auto it = objet.find(cle);
        return it == objet.end() || it->is_null() ? nullptr : &*it;
    }
    void lire(const json& o, const char* cle, std::string& cible) {
        if (auto* v = champ(o, cle)) v->is_string() ? void(cible = v->get<std::string>()) : rate();
    }
    void lire(const json& o, const char* cle, bool& cible) {
        if (auto* v = champ(o, cle)) v->is_boolean() ? void(cible = v->get<bool>()) : rate();
    }
    void lire(const json& o, const char* cle, double& cible) {
        if (auto* v = champ(o, cle)) v->is_number() ? void(cible = v->get<double>()) : rate();
    }
    template <class Entier>
    void lireEntier(const json& o, const char* cle, Entier& cible) {
        auto* v = champ(o, cle);
        if (!v) return;
        if (const auto entier = entierDans<Entier>(*v)) {
            cible = *entier;
        } else {
            rate();
        }
    }
    void lire(const json& o, const char* cle, std::optional<bool>& cible) {
        if (auto* v = champ(o, cle)) v->is_boolean() ? void(cible = v->get<bool>()) : rate();
    }
    void lireRecord(const json& o, JeuPerso& jeu) {
        lire(o, "nom", jeu.Nom);
        lire(o, "chemin", jeu.Chemin);
    }
    template <class Record>
    void lireObjet(const json& o, const char* cle, std::optional<Record>& cible) {
        auto* v = champ(o, cle);
        if (!v) return;
        if (!v->is_object()) return rate();
        Record r;
        lireRecord(*v, r);
        cible = r;
    }
    void lireRecord(const json& o, ResultatBench& r) {
        lire(o, "date", r.Date);
        lire(o, "lat_moy", r.LatMoy);
        lire(o, "lat_99", r.Lat99);
        lire(o, "mono", r.Mono);
        lire(o, "multi", r.Multi);
        lireEntier(o, "numero", r.Numero);
    }
    void lireRecord(const json& o, sauvegardeOC& oc) {
        lireEntier(o, "Coeur", oc.Coeur);
        lireEntier(o, "Memoire", oc.Memoire);
    }
    void lire(const json& o, const char* cle, std::vector<JeuPerso>& cible) {
        auto* v = champ(o, cle);
        if (!v) return;
        if (!v->is_array()) return rate();
        for (const auto& element : *v) {
            if (!element.is_object()) {
                rate();
                continue;
            }
            JeuPerso jeu;
            lireRecord(element, jeu);
            cible.push_back(std::move(jeu));
        }
    }
    void lire(const json& o, const char* cle, std::map<std::string, json>& cible) {
        auto* v = champ(o, cle);
        if (!v) return;
        if (!v->is_object()) return rate();
        for (const auto& [id, valeur] : v->items()) cible[id] = valeur;
    }
    void rate() { propre = false; }
};

json enJson(const ResultatBench& r) {
    return {{"date", r.Date}, {"lat_moy", r.LatMoy}, {"lat_99", r.Lat99},
            {"mono", r.Mono}, {"multi", r.Multi},    {"numero", r.Numero}};
}

std::string joindre(const std::string& dossier, const std::string& nom) {
    if (dossier.empty()) return nom;
    const char dernier = dossier.back();
    if (dernier == '\\' || dernier == '/') return dossier + nom;
    const bool barresObliques =
        dossier.find('\\') == std::string::npos && dossier.find('/') != std::string::npos;
    return dossier + (barresObliques ? "/" : "\\") + nom;
}

// A damaged file is copied aside before anything can replace it. The folder is the user's
// and the name predictable: the copy is a new file, never written through a link there.
bool mettreDeCote(const std::string& chemin, const std::string& contenu) {
    const auto copie = chemin + ".endommage-" + std::to_string(plateforme().systeme->heureUnix());
    return !plateforme().fichiers->ecrireNouveau(copie, contenu);
}

struct Lecture {
    bool existe = false;
    std::optional<std::string> contenu;  // none when the file stayed unreadable
};

Lecture lireFichierDonnees(const std::string& chemin) {
    auto& fichiers = *plateforme().fichiers;
    for (int essai = 1;; ++essai) {
        if (!fichiers.existe(chemin)) return {};
        if (auto contenu = fichiers.lire(chemin)) return {true, std::move(*contenu)};
        if (essai == essaisLecture) return {true, std::nullopt};
        plateforme().systeme->patienter(pauseLecture);
    }
}
}  // namespace

void to_json(json& j, const JeuPerso& jeu) { j = {{"nom", jeu.Nom}, {"chemin", jeu.Chemin}}; }
namespace {
// Strict decoding, for records read back from a backup: any wrong type refuses the whole.
template <class Record>
void decoderStrict(const json& j, Record& record) {
    Lecteur l;
    if (j.is_object()) l.lireRecord(j, record);
    if (!j.is_object() || !l.propre) throw std::invalid_argument("enregistrement illisible");
}
}  // namespace

void from_json(const json& j, JeuPerso& jeu) { decoderStrict(j, jeu); }
void to_json(json& j, const ResultatBench& r) { j = enJson(r); }
void from_json(const json& j, ResultatBench& r) { decoderStrict(j, r); }
void to_json(json& j, const sauvegardeOC& oc) {
    j = {{"Coeur", oc.Coeur}, {"Memoire", oc.Memoire}};
}
void from_json(const json& j, sauvegardeOC& oc) { decoderStrict(j, oc); }

bool memeTest(const ResultatBench& a, const ResultatBench& b) {
    if (a.Numero != b.Numero) return false;
    return a.Numero != 0 || a.Date == b.Date;
}

std::unique_lock<std::mutex> verrouillerDonnees() { return std::unique_lock(verrouDonnees); }

std::string cheminDonnees() {
    auto& systeme = *plateforme().systeme;
    std::string dossier = systeme.variable("LOCALAPPDATA");
    if (dossier.empty()) dossier = systeme.dossier(DossierConnu::DonneesLocales).value_or("");
    return joindre(dossier, nomFichierDonnees);
}

std::string encoderDonnees(const Donnees& d) {
    json sauvegardes = json::object();
    for (const auto& [id, valeur] : d.Sauvegardes) sauvegardes[id] = valeur;
    json j = {{"sauvegardes", std::move(sauvegardes)}};
    if (!d.JeuxPerso.empty()) j["jeux_perso"] = d.JeuxPerso;
    if (!d.JeuxTrouves.empty()) j["jeux_trouves"] = d.JeuxTrouves;
    if (d.Turbo) j["turbo"] = true;
    if (d.BenchRef) j["bench_reference"] = enJson(*d.BenchRef);
    if (d.BenchDernier) j["bench_dernier"] = enJson(*d.BenchDernier);
    if (!d.Langue.empty()) j["langue"] = d.Langue;
    if (d.Demarrage) j["demarrage"] = *d.Demarrage;
    if (d.ModePartie) j["mode_partie"] = *d.ModePartie;
    if (!d.FiltreCouleur.empty()) j["filtre_couleur"] = d.FiltreCouleur;
    if (d.OCChoisi) j["oc_choisi"] = *d.OCChoisi;
    if (d.Lancements != 0) j["lancements"] = d.Lancements;
    if (d.AccordOCAdmin != 0) j["accord_oc_admin"] = d.AccordOCAdmin;
    if (!d.Ventilo.empty()) j["ventilo"] = d.Ventilo;
    if (d.VentiloFixe != 0) j["ventilo_fixe"] = d.VentiloFixe;
    if (d.SessionOuverte) j["session_ouverte"] = true;
    if (d.RepriseOCEnAttente) j["reprise_oc_en_attente"] = true;
    return j.dump(2, ' ', false, json::error_handler_t::replace);
}

Decodage decoderDonnees(const std::string& texte) {
    Decodage resultat;
    const auto lu = decoderJsonBorne(texte, profondeurMaxDonnees);
    if (!lu || !(lu->is_object() || lu->is_null())) {
        resultat.propre = false;
        return resultat;
    }
    const json& j = *lu;
    if (j.is_null()) return resultat;
    Lecteur l;
    Donnees& d = resultat.donnees;
    l.lire(j, "sauvegardes", d.Sauvegardes);
    l.lire(j, "jeux_perso", d.JeuxPerso);
    l.lire(j, "jeux_trouves", d.JeuxTrouves);
    l.lire(j, "turbo", d.Turbo);
    l.lireObjet(j, "bench_reference", d.BenchRef);
    l.lireObjet(j, "bench_dernier", d.BenchDernier);
    l.lire(j, "langue", d.Langue);
    l.lire(j, "demarrage", d.Demarrage);
    l.lire(j, "mode_partie", d.ModePartie);
    l.lire(j, "filtre_couleur", d.FiltreCouleur);
    l.lireObjet(j, "oc_choisi", d.OCChoisi);
    l.lireEntier(j, "lancements", d.Lancements);
    l.lireEntier(j, "accord_oc_admin", d.AccordOCAdmin);
    l.lire(j, "ventilo", d.Ventilo);
    l.lireEntier(j, "ventilo_fixe", d.VentiloFixe);
    l.lire(j, "session_ouverte", d.SessionOuverte);
    l.lire(j, "reprise_oc_en_attente", d.RepriseOCEnAttente);
    resultat.propre = l.propre;
    return resultat;
}

void chargerDonnees() {
    auto garde = verrouillerDonnees();
    const auto chemin = cheminDonnees();
    donnees = Donnees{};
    refusEcriture.clear();
    const auto lecture = lireFichierDonnees(chemin);
    if (!lecture.existe) {
        ecrireDonnees();
    } else if (!lecture.contenu) {
        refusEcriture = texteIllisible;
    } else {
        auto decodage = decoderDonnees(*lecture.contenu);
        if (!decodage.propre && !mettreDeCote(chemin, *lecture.contenu)) {
            refusEcriture = texteNonMisDeCote;
        }
        donnees = std::move(decodage.donnees);
    }
}

Statut ecrireDonnees() {
    if (!refusEcriture.empty()) return echec(refusEcriture);
    return plateforme().fichiers->ecrireAtomique(cheminDonnees(), encoderDonnees(donnees));
}

bool aSauvegarde(const std::string& id) {
    auto garde = verrouillerDonnees();
    return donnees.Sauvegardes.contains(id);
}

Statut sauvegarderJson(const std::string& id, const json& valeur) {
    auto garde = verrouillerDonnees();
    if (donnees.Sauvegardes.contains(id)) return {};
    donnees.Sauvegardes[id] = valeur;
    auto erreur = ecrireDonnees();
    // Only a backup on disk counts: a retry finding this one would change the system unguarded.
    if (erreur) donnees.Sauvegardes.erase(id);
    return erreur;
}

std::optional<json> lireSauvegardeJson(const std::string& id) {
    auto garde = verrouillerDonnees();
    auto it = donnees.Sauvegardes.find(id);
    if (it == donnees.Sauvegardes.end()) return std::nullopt;
    return it->second;
}

Statut remplacerSauvegardeJson(const std::string& id, const json& valeur) {
    auto garde = verrouillerDonnees();
    donnees.Sauvegardes[id] = valeur;
    return ecrireDonnees();
}

void supprimerSauvegarde(const std::string& id) {
    auto garde = verrouillerDonnees();
    if (donnees.Sauvegardes.erase(id) > 0) ecrireDonnees();
}

std::vector<std::pair<std::string, json>> sauvegardesDebutant(const std::string& prefixe) {
    auto garde = verrouillerDonnees();
    std::vector<std::pair<std::string, json>> trouvees;
    for (auto it = donnees.Sauvegardes.lower_bound(prefixe);
         it != donnees.Sauvegardes.end() && it->first.starts_with(prefixe); ++it) {
        trouvees.emplace_back(it->first, it->second);
    }
    return trouvees;
}

Statut changerSauvegardes(const std::map<std::string, std::optional<json>>& changements) {
    auto garde = verrouillerDonnees();
    for (const auto& [id, valeur] : changements) {
        if (valeur) {
            donnees.Sauvegardes[id] = *valeur;
        } else {
            donnees.Sauvegardes.erase(id);
        }
    }
    return ecrireDonnees();
}

std::vector<JeuPerso> jeuxPerso() {
    auto garde = verrouillerDonnees();
    return donnees.JeuxPerso;
}

Statut ajouterJeuPerso(const std::string& nom, const std::string& chemin) {
    auto garde = verrouillerDonnees();
    for (const auto& jeu : donnees.JeuxPerso) {
        if (egalSansCasse(jeu.Chemin, chemin)) return {};
    }
    donnees.JeuxPerso.push_back({nom, chemin});
    return ecrireDonnees();
}

std::vector<JeuPerso> jeuxTrouves() {
    auto garde = verrouillerDonnees();
    return donnees.JeuxTrouves;
}

Statut memoriserJeuxTrouves(std::vector<JeuPerso> jeux) {
    auto garde = verrouillerDonnees();
    donnees.JeuxTrouves = std::move(jeux);
    return ecrireDonnees();
}

ResultatsBench resultatsBench() {
    auto garde = verrouillerDonnees();
    return {donnees.BenchRef, donnees.BenchDernier};
}

void memoriserBench(ResultatBench resultat, bool commeReference) {
    auto garde = verrouillerDonnees();
    if (!commeReference) {
        std::int64_t dernier = 0;
        for (const auto& r : {donnees.BenchRef, donnees.BenchDernier}) {
            if (r) dernier = std::max(dernier, r->Numero);
        }
        resultat.Numero = dernier + 1;
    }
    if (commeReference || !donnees.BenchRef) donnees.BenchRef = resultat;
    donnees.BenchDernier = resultat;
    ecrireDonnees();
}

std::string langueMemorisee() {
    auto garde = verrouillerDonnees();
    return donnees.Langue;
}

void memoriserLangue(const std::string& code) {
    auto garde = verrouillerDonnees();
    donnees.Langue = code;
    ecrireDonnees();
}

std::optional<sauvegardeOC> ocChoisi() {
    auto garde = verrouillerDonnees();
    return donnees.OCChoisi;
}

void memoriserOC(const std::optional<sauvegardeOC>& choix) {
    auto garde = verrouillerDonnees();
    donnees.OCChoisi = choix;
    ecrireDonnees();
}

std::string filtreActuel() {
    auto garde = verrouillerDonnees();
    return donnees.FiltreCouleur;
}

void memoriserFiltre(const std::string& nom) {
    auto garde = verrouillerDonnees();
    donnees.FiltreCouleur = nom;
    ecrireDonnees();
}

bool modePartieActif() {
    auto garde = verrouillerDonnees();
    return donnees.ModePartie.value_or(true);
}

Statut memoriserModePartie(bool actif) {
    auto garde = verrouillerDonnees();
    donnees.ModePartie = actif;
    return ecrireDonnees();
}

bool demarrageActif() {
    auto garde = verrouillerDonnees();
    return donnees.Demarrage.value_or(true);
}

Statut memoriserDemarrage(bool actif) {
    auto garde = verrouillerDonnees();
    donnees.Demarrage = actif;
    return ecrireDonnees();
}

std::string modeVentilo() {
    auto garde = verrouillerDonnees();
    return donnees.Ventilo;
}

void memoriserVentilo(const std::string& mode, std::int32_t vitesseFixe) {
    auto garde = verrouillerDonnees();
    donnees.Ventilo = mode;
    donnees.VentiloFixe = vitesseFixe;
    ecrireDonnees();
}

void memoriserVitesseVentilo(std::int32_t vitesseFixe) {
    auto garde = verrouillerDonnees();
    donnees.VentiloFixe = vitesseFixe;
    ecrireDonnees();
}

bool ouvrirSession() {
    auto garde = verrouillerDonnees();
    const bool propre = !donnees.SessionOuverte;
    donnees.SessionOuverte = true;
    ecrireDonnees();
    return propre;
}

void fermerSession() {
    auto garde = verrouillerDonnees();
    donnees.SessionOuverte = false;
    ecrireDonnees();
}

bool repriseOCEnAttente() {
    auto garde = verrouillerDonnees();
    return donnees.RepriseOCEnAttente;
}

void memoriserRepriseOCEnAttente(bool enAttente) {
    auto garde = verrouillerDonnees();
    if (donnees.RepriseOCEnAttente == enAttente) return;
    donnees.RepriseOCEnAttente = enAttente;
    ecrireDonnees();
}

std::int64_t compterLancement() {
    auto garde = verrouillerDonnees();
    // The count comes from the data file: at its largest it stays there.
    if (donnees.Lancements < std::numeric_limits<std::int64_t>::max()) ++donnees.Lancements;
    ecrireDonnees();
    return donnees.Lancements;
}
