#include "registre_simule.h"

#include "casse.h"
#include "core/utf.h"
#include "fichier_reg.h"
#include "lire_fichier.h"

namespace {
// Key names the system's 256-character enumeration buffer cannot hold.
constexpr std::size_t longueurMaxSousCle = 255;

// The path's key names; empty components (doubled or outer backslashes) are skipped.
std::vector<std::string> composants(const std::string& chemin) {
    std::vector<std::string> noms;
    std::size_t debut = 0;
    while (debut <= chemin.size()) {
        auto fin = chemin.find('\\', debut);
        if (fin == std::string::npos) fin = chemin.size();
        if (fin > debut) noms.push_back(chemin.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return noms;
}

std::string joindre(const std::string& chemin, const std::string& nom) {
    return chemin.empty() ? nom : chemin + "\\" + nom;
}

// The key at `chemin` under `cle`, or none; `Cle` may be const or not.
// The system's names are counted strings of UTF-16 it takes up to their first zero.
bool nomAvecNul(const std::string& chemin, const std::string& nom = {}) {
    return contientNul(chemin) || contientNul(nom);
}

template <class Cle>
Cle* descendre(Cle* cle, const std::vector<std::string>& noms) {
    for (const auto& nom : noms) {
        auto it = cle->sousCles.find(cleSansCasse(nom));
        if (it == cle->sousCles.end()) return nullptr;
        cle = it->second.get();
    }
    return cle;
}
}  // namespace

RegistreSimule::Cle& RegistreSimule::racine(Racine r) {
    return r == Racine::HKLM ? machine_ : utilisateur_;
}

const RegistreSimule::Cle& RegistreSimule::racine(Racine r) const {
    return r == Racine::HKLM ? machine_ : utilisateur_;
}

RegistreSimule::Cle* RegistreSimule::trouver(Racine r, const std::string& chemin) {
    return descendre(&racine(r), composants(chemin));
}

const RegistreSimule::Cle* RegistreSimule::trouver(Racine r, const std::string& chemin) const {
    return descendre(&racine(r), composants(chemin));
}

void RegistreSimule::poser(Cle& cle, const std::string& nom, std::uint32_t type,
                           const Octets& donnees) {
    auto& valeur = cle.valeurs[cleSansCasse(nom)];
    // A new value keeps the case it was created with, as in the real registry.
    if (valeur.nom.empty()) valeur.nom = nom;
    valeur.type = type;
    valeur.donnees = donnees;
}

RegistreSimule::Cle& RegistreSimule::creer(Racine r, const std::string& chemin) {
    Cle* cle = &racine(r);
    for (const auto& nom : composants(chemin)) {
        auto& sousCle = cle->sousCles[cleSansCasse(nom)];
        if (!sousCle) sousCle = std::make_unique<Cle>(Cle{nom, {}, {}});
        cle = sousCle.get();
    }
    return *cle;
}

void RegistreSimule::effacer(Racine r, const std::string& chemin) {
    auto noms = composants(chemin);
    if (noms.empty()) {
        racine(r) = Cle{};
        return;
    }
    const auto dernier = cleSansCasse(noms.back());
    noms.pop_back();
    if (auto* parent = descendre(&racine(r), noms)) parent->sousCles.erase(dernier);
}

Resultat<LectureRegistre> RegistreSimule::lire(Racine r, const std::string& chemin,
                                               const std::string& nom) {
    if (nomAvecNul(chemin, nom)) return caractereNul();
    std::lock_guard garde(verrou_);
    const Cle* cle = trouver(r, chemin);
    if (!cle) return LectureRegistre{};
    auto it = cle->valeurs.find(cleSansCasse(nom));
    if (it == cle->valeurs.end()) return LectureRegistre{};
    return LectureRegistre{true, it->second.type, it->second.donnees};
}

Statut RegistreSimule::ecrire(Racine r, const std::string& chemin, const std::string& nom,
                              std::uint32_t type, const Octets& donnees) {
    if (nomAvecNul(chemin, nom)) return caractereNul();
    std::lock_guard garde(verrou_);
    if (auto e = panne(r, chemin, nom)) return e;
    poser(creer(r, chemin), nom, type, donnees);
    return {};
}

Statut RegistreSimule::supprimer(Racine r, const std::string& chemin, const std::string& nom) {
    if (nomAvecNul(chemin, nom)) return caractereNul();
    std::lock_guard garde(verrou_);
    if (auto e = panne(r, chemin, nom)) return e;
    if (auto* cle = trouver(r, chemin)) cle->valeurs.erase(cleSansCasse(nom));
    return {};
}

Statut RegistreSimule::panne(Racine r, const std::string& chemin, const std::string& nom) {
    ++modifications_;
    return panne_ ? panne_(r, chemin, nom) : Statut{};
}

void RegistreSimule::definirPanne(Panne panne) {
    std::lock_guard garde(verrou_);
    panne_ = std::move(panne);
}

int RegistreSimule::modifications() const {
    std::lock_guard garde(verrou_);
    return modifications_;
}

std::vector<std::string> RegistreSimule::sousCles(Racine r, const std::string& chemin) {
    std::lock_guard garde(verrou_);
    std::vector<std::string> noms;
    const Cle* cle = nomAvecNul(chemin) ? nullptr : trouver(r, chemin);
    if (!cle) return noms;
    for (const auto& [pli, sousCle] : cle->sousCles) {
        if (enUtf16(sousCle->nom).size() > longueurMaxSousCle) break;
        noms.push_back(sousCle->nom);
    }
    return noms;
}

std::vector<std::string> RegistreSimule::nomsValeurs(Racine r, const std::string& chemin) {
    std::lock_guard garde(verrou_);
    std::vector<std::string> noms;
    if (nomAvecNul(chemin)) return noms;
    if (const Cle* cle = trouver(r, chemin)) {
        for (const auto& [pli, valeur] : cle->valeurs) noms.push_back(valeur.nom);
    }
    return noms;
}

Statut RegistreSimule::charger(std::string_view texteReg) {
    auto operations = lireTexteReg(texteReg);
    if (!operations) return operations.erreur();
    std::lock_guard garde(verrou_);
    for (const auto& op : *operations) {
        switch (op.genre) {
            case OperationReg::Genre::creerCle:
                creer(op.racine, op.chemin);
                break;
            case OperationReg::Genre::supprimerCle:
                effacer(op.racine, op.chemin);
                break;
            case OperationReg::Genre::ecrireValeur:
                poser(creer(op.racine, op.chemin), op.nom, op.type, op.donnees);
                break;
            case OperationReg::Genre::supprimerValeur:
                creer(op.racine, op.chemin).valeurs.erase(cleSansCasse(op.nom));
                break;
        }
    }
    return {};
}

Statut RegistreSimule::chargerFichier(const std::string& chemin) {
    const auto texte = lireFichier(chemin);
    if (!texte) return echec("impossible de lire " + chemin);
    auto statut = charger(*texte);
    if (statut) statut->texte = chemin + ", " + statut->texte;
    return statut;
}

void RegistreSimule::exporterCle(const Cle& cle, Racine r, const std::string& chemin,
                                 std::string& texte) {
    texte += '\n';
    texte += ligneCleReg(r, chemin);
    for (const auto& [pli, valeur] : cle.valeurs) {
        texte += ligneValeurReg(valeur.nom, valeur.type, valeur.donnees);
    }
    for (const auto& [pli, sousCle] : cle.sousCles) {
        exporterCle(*sousCle, r, joindre(chemin, sousCle->nom), texte);
    }
}

std::string RegistreSimule::exporter(Racine r, const std::string& chemin) const {
    std::lock_guard garde(verrou_);
    std::string texte = enteteReg();
    // The path as the keys spell it, whatever case the caller used.
    std::string exact;
    const Cle* cle = &racine(r);
    for (const auto& nom : composants(chemin)) {
        auto it = cle->sousCles.find(cleSansCasse(nom));
        if (it == cle->sousCles.end()) return texte;
        cle = it->second.get();
        exact = joindre(exact, cle->nom);
    }
    exporterCle(*cle, r, exact, texte);
    return texte;
}

std::string RegistreSimule::exporter() const {
    std::string texte = exporter(Racine::HKLM, "");
    texte += exporter(Racine::HKCU, "").substr(enteteReg().size());
    return texte;
}

bool RegistreSimule::cleExiste(Racine r, const std::string& chemin) {
    std::lock_guard garde(verrou_);
    return !nomAvecNul(chemin) && trouver(r, chemin) != nullptr;
}

Statut RegistreSimule::supprimerCleVide(Racine r, const std::string& chemin) {
    if (nomAvecNul(chemin)) return caractereNul();
    std::lock_guard garde(verrou_);
    if (auto e = panne(r, chemin, "")) return e;
    const Cle* cle = trouver(r, chemin);
    if (cle && cle != &racine(r) && cle->valeurs.empty() && cle->sousCles.empty()) {
        effacer(r, chemin);
    }
    return {};
}

void RegistreSimule::supprimerCle(Racine r, const std::string& chemin) {
    std::lock_guard garde(verrou_);
    effacer(r, chemin);
}
