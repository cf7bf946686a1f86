#pragma once
// The data file: everything remembered between runs, above all the backup map.
#include "plateforme/resultat.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using json = nlohmann::ordered_json;

struct JeuPerso {
    std::string Nom;
    std::string Chemin;
};

struct ResultatBench {
    std::string Date;  // to the minute: two tests may share it
    double LatMoy = 0;
    double Lat99 = 0;
    double Mono = 0;
    double Multi = 0;
    // Which test this is, counted from 1 by memoriserBench; 0 in files written before the
    // count existed, where only the date tells two results apart.
    std::int64_t Numero = 0;
};
// Whether both are the same test.
bool memeTest(const ResultatBench& a, const ResultatBench& b);

struct sauvegardeOC {
    std::int32_t Coeur = 0;
    std::int32_t Memoire = 0;
};

struct Donnees {
    // Setting ID to that setting kind's own backup record, kept as raw JSON.
    std::map<std::string, json> Sauvegardes;
    std::vector<JeuPerso> JeuxPerso;
    std::vector<JeuPerso> JeuxTrouves;
    bool Turbo = false;
    std::optional<ResultatBench> BenchRef;
    std::optional<ResultatBench> BenchDernier;
    std::string Langue;
    std::optional<bool> Demarrage;
    std::optional<bool> ModePartie;
    std::string FiltreCouleur;
    std::optional<sauvegardeOC> OCChoisi;
    std::int64_t Lancements = 0;
    std::int64_t AccordOCAdmin = 0;
    std::string Ventilo;
    std::int32_t VentiloFixe = 0;
    // Set while the program runs, cleared by a full close: still set at start, the last run
    // ended without one (a crash, a power cut).
    bool SessionOuverte = false;
    // The question after such an end is still unanswered: until it is, every start puts the
    // card's own offsets back and asks again.
    bool RepriseOCEnAttente = false;
};

void to_json(json& j, const JeuPerso& jeu);
void from_json(const json& j, JeuPerso& jeu);
void to_json(json& j, const ResultatBench& r);
void from_json(const json& j, ResultatBench& r);
void to_json(json& j, const sauvegardeOC& oc);
void from_json(const json& j, sauvegardeOC& oc);

// The in-memory record; read or changed only with the data lock held.
extern Donnees donnees;
std::unique_lock<std::mutex> verrouillerDonnees();

std::string cheminDonnees();
// A file that stays unreadable for a few seconds, or a damaged one that could not be copied
// aside, is never replaced during this run: every later write is refused.
void chargerDonnees();
// Encodes the whole record and replaces the file. The caller holds the data lock.
Statut ecrireDonnees();

// The file's text for a record, and the record a text decodes to (fields of the
// wrong type keep their zero value; `propre` tells whether everything decoded). Any text is
// safe to decode: one that is not JSON, or nests values more than 64 levels deep, is not
// `propre` and gives the empty record.
std::string encoderDonnees(const Donnees& d);
struct Decodage {
    Donnees donnees;
    bool propre = true;
};
Decodage decoderDonnees(const std::string& texte);

bool aSauvegarde(const std::string& id);
Statut sauvegarderJson(const std::string& id, const json& valeur);
std::optional<json> lireSauvegardeJson(const std::string& id);
// Puts the value under the ID, whether a backup is there or not, in one write of the file.
Statut remplacerSauvegardeJson(const std::string& id, const json& valeur);
void supprimerSauvegarde(const std::string& id);
// The backups whose ID starts with the prefix, in ID order.
std::vector<std::pair<std::string, json>> sauvegardesDebutant(const std::string& prefixe);
// Several backups changed in one write of the file: a value replaces, none removes.
Statut changerSauvegardes(const std::map<std::string, std::optional<json>>& changements);

// The first backup of an ID wins: a later call succeeds and changes nothing.
template <class T>
Statut sauvegarder(const std::string& id, const T& valeur) {
    json encode;
    try {
        encode = valeur;
    } catch (const std::exception& e) {
        return echec(e.what());
    }
    return sauvegarderJson(id, encode);
}

// False when there is no backup under the ID or it does not decode into `record`.
template <class T>
bool lireSauvegarde(const std::string& id, T& record) {
    auto brut = lireSauvegardeJson(id);
    if (!brut) return false;
    try {
        T lu = brut->template get<T>();
        record = std::move(lu);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<JeuPerso> jeuxPerso();
// A refused write leaves the game in the record for this run only.
Statut ajouterJeuPerso(const std::string& nom, const std::string& chemin);
std::vector<JeuPerso> jeuxTrouves();
// Replaces the whole list, an empty one too, and writes the file.
Statut memoriserJeuxTrouves(std::vector<JeuPerso> jeux);
struct ResultatsBench {
    std::optional<ResultatBench> reference;
    std::optional<ResultatBench> dernier;
};
ResultatsBench resultatsBench();
// As the reference, `resultat` keeps its number (it is the last result made the reference);
// otherwise it becomes the last result under the next number, and the reference too when there
// is none yet.
void memoriserBench(ResultatBench resultat, bool commeReference);
std::string langueMemorisee();
void memoriserLangue(const std::string& code);
std::optional<sauvegardeOC> ocChoisi();
void memoriserOC(const std::optional<sauvegardeOC>& choix);
std::string filtreActuel();
void memoriserFiltre(const std::string& nom);
bool modePartieActif();
// A refused write leaves the switch changed for this run only.
Statut memoriserModePartie(bool actif);
bool demarrageActif();
// A refused write leaves the wish changed for this run only.
Statut memoriserDemarrage(bool actif);
std::string modeVentilo();
void memoriserVentilo(const std::string& mode, std::int32_t vitesseFixe);
// The fixed speed alone: the mode stays as the user last chose it.
void memoriserVitesseVentilo(std::int32_t vitesseFixe);
// Marks this run as open and answers whether the previous one closed fully.
bool ouvrirSession();
void fermerSession();
bool repriseOCEnAttente();
void memoriserRepriseOCEnAttente(bool enAttente);
// Counts one more launch and answers the new count.
std::int64_t compterLancement();
