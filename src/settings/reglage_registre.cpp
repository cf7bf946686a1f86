#include "settings/reglage_registre.h"

#include "core/donnees.h"
#include "core/texte.h"

void to_json(json& j, const sauvegardeReg& s) {
    j = {{"Root", s.Root}, {"Path", s.Path}, {"Name", s.Name}, {"Valeur", s.Valeur}};
    if (!s.CleCreee.empty()) j["CleCreee"] = s.CleCreee;
}

void from_json(const json& j, sauvegardeReg& s) {
    if (!j.is_object()) throw std::invalid_argument("sauvegardeReg");
    sauvegardeReg lu;
    j.at("Root").get_to(lu.Root);
    j.at("Path").get_to(lu.Path);
    j.at("Name").get_to(lu.Name);
    j.at("Valeur").get_to(lu.Valeur);
    if (j.contains("CleCreee")) j.at("CleCreee").get_to(lu.CleCreee);
    s = std::move(lu);
}

namespace {
Statut echecValeur(const std::string& nom, const Erreur& e) { return echec(nom + " : " + e.texte); }

bool memeEmplacement(const sauvegardeReg& s, const valeurReg& v) {
    return (s.Root == "HKLM") == (v.Root == "HKLM") && egalSansCasse(s.Path, v.Path) &&
           egalSansCasse(s.Name, v.Name);
}

std::string parent(const std::string& chemin) {
    const auto fin = chemin.rfind('\\');
    return fin == std::string::npos ? std::string() : chemin.substr(0, fin);
}

Statut restaurer(const sauvegardeReg& s) {
    if (s.Valeur.Exists) return regWrite(s.Root, s.Path, s.Name, s.Valeur.Type, s.Valeur.Data);
    if (auto e = regDelete(s.Root, s.Path, s.Name)) return e;
    return s.CleCreee.empty() ? Statut{} : retirerClesCreees(s.Root, s.Path, s.CleCreee);
}

bool dansBase(const sauvegardeReg& s, const BaseCle& b) {
    if ((s.Root == "HKLM") != (b.Root == "HKLM") || !sousCle(s.Path, b.Path)) return false;
    for (const auto& nom : b.Noms) {
        if (egalSansCasse(s.Name, nom)) return true;
    }
    return false;
}
}  // namespace

std::string premiereCleAbsente(const std::string& root, const std::string& chemin) {
    std::string absente;
    for (auto cle = chemin; !cle.empty() && !cleExiste(root, cle); cle = parent(cle)) {
        absente = cle;
    }
    return absente;
}

Statut retirerClesCreees(const std::string& root, const std::string& chemin,
                         const std::string& creee) {
    for (auto cle = chemin; !cle.empty() && sousCle(cle, creee); cle = parent(cle)) {
        if (auto e = supprimerCleVide(root, cle)) return e;
        if (cleExiste(root, cle)) break;
    }
    return {};
}

bool sousCle(const std::string& chemin, const std::string& base) {
    if (chemin.size() < base.size() || !egalSansCasse(chemin.substr(0, base.size()), base)) {
        return false;
    }
    return chemin.size() == base.size() || chemin[base.size()] == '\\';
}

Statut restaurerValeurs(const std::vector<sauvegardeReg>& valeurs) {
    for (const auto& s : valeurs) {
        if (auto erreur = restaurer(s)) return echecValeur(s.Name, *erreur);
    }
    return {};
}

Statut restaurerSauvegardeReg(const std::string& id,
                              const std::function<bool(const sauvegardeReg&)>& permis) {
    std::vector<sauvegardeReg> sauvegarde;
    if (!lireSauvegarde(id, sauvegarde)) return {};
    for (const auto& s : sauvegarde) {
        const bool cleDuChemin = s.CleCreee.empty() || sousCle(s.Path, s.CleCreee);
        if (!cleDuChemin || !permis(s)) {
            return echec(s.Name + " : emplacement non géré par ce réglage");
        }
    }
    if (auto e = restaurerValeurs(sauvegarde)) return e;
    supprimerSauvegarde(id);
    return {};
}

reglageRegistre::reglageRegistre(InfoReglage info, std::function<std::vector<valeurReg>()> valeurs,
                                 std::vector<BaseCle> bases)
    : reglageDecrit(std::move(info)), valeurs_(std::move(valeurs)), bases_(std::move(bases)) {}

bool reglageRegistre::EstActif() {
    const auto liste = valeurs_();
    if (liste.empty()) return false;
    for (const auto& v : liste) {
        auto lu = regRead(v.Root, v.Path, v.Name);
        if (!lu || !sameValue(*lu, v.Type, v.Data)) return false;
    }
    return true;
}

Statut reglageRegistre::Appliquer() {
    const auto liste = valeurs_();
    if (liste.empty()) return echec("non disponible sur ce PC");
    if (!aSauvegarde(info().ID)) {
        std::vector<sauvegardeReg> sauvegarde;
        for (const auto& v : liste) {
            auto lu = regRead(v.Root, v.Path, v.Name);
            if (!lu) return lu.erreur();
            auto creee = lu->Exists ? std::string() : premiereCleAbsente(v.Root, v.Path);
            sauvegarde.push_back({v.Root, v.Path, v.Name, std::move(*lu), std::move(creee)});
        }
        if (auto e = sauvegarder(info().ID, sauvegarde)) {
            return echec("sauvegarde impossible : " + e->texte);
        }
    }
    for (const auto& v : liste) {
        if (auto e = regWrite(v.Root, v.Path, v.Name, v.Type, v.Data))
            return echecValeur(v.Name, *e);
    }
    return {};
}

// Only locations this setting writes itself are restored: the data file can be edited by
// any program of the user, and undo writes with the machine's rights.
Statut reglageRegistre::Annuler() {
    const auto fixes = bases_.empty() ? valeurs_() : std::vector<valeurReg>{};
    return restaurerSauvegardeReg(info().ID, [&](const sauvegardeReg& s) {
        for (const auto& v : fixes) {
            if (memeEmplacement(s, v)) return true;
        }
        for (const auto& b : bases_) {
            if (dansBase(s, b)) return true;
        }
        return false;
    });
}
