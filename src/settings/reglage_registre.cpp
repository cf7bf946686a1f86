#include "settings/reglage_registre.h"

#include "core/donnees.h"
#include "core/texte.h"
#include "settings/sauvegarde_lue.h"

namespace {
Statut echecValeur(const std::string& nom, const Erreur& e) { return echec(nom + " : " + e.texte); }

std::string parent(const std::string& chemin) {
    const auto fin = chemin.rfind('\\');
    return fin == std::string::npos ? std::string() : chemin.substr(0, fin);
}

Statut restaurer(const sauvegardeReg& s) {
    if (s.Valeur.Exists) return regWrite(s.Root, s.Path, s.Name, s.Valeur.Type, s.Valeur.Data);
    if (auto e = regDelete(s.Root, s.Path, s.Name)) return e;
    return s.CleCreee.empty() ? Statut{} : retirerClesCreees(s.Root, s.Path, s.CleCreee);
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

Statut restaurerSauvegardeReg(const std::string& id, const std::vector<lieuReg>& lieux) {
    const auto lu = lireSauvegardeVerifiee<std::vector<sauvegardeReg>>(id);
    if (!lu) return lu.erreur();
    if (!*lu) return {};
    const auto& sauvegarde = **lu;
    for (const auto& s : sauvegarde) {
        if (!dansLieux(s, lieux)) return echec(s.Name + " : emplacement non géré par ce réglage");
    }
    if (auto e = restaurerValeurs(sauvegarde)) return e;
    supprimerSauvegarde(id);
    return {};
}

reglageRegistre::reglageRegistre(InfoReglage info, std::function<std::vector<valeurReg>()> valeurs,
                                 std::vector<lieuReg> lieux)
    : reglageDecrit(std::move(info)), valeurs_(std::move(valeurs)), lieux_(std::move(lieux)) {}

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

// Only places this setting writes itself are restored: the data file can be edited by any
// program of the user, and undo writes with the machine's rights.
Statut reglageRegistre::Annuler() {
    if (!lieux_.empty()) return restaurerSauvegardeReg(info().ID, lieux_);
    std::vector<lieuReg> fixes;
    for (const auto& v : valeurs_()) fixes.push_back(lieuFixe(v.Root, v.Path, v.Name));
    return restaurerSauvegardeReg(info().ID, fixes);
}
