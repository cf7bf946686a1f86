#include "core/chemin_windows.h"

#include "core/texte.h"
#include "plateforme/plateforme.h"

#include <vector>

namespace {
bool separateur(char c) { return c == '\\' || c == '/'; }

bool avecLecteur(std::string_view chemin) {
    return chemin.size() >= 2 && ((chemin[0] | 0x20) >= 'a' && (chemin[0] | 0x20) <= 'z') &&
           chemin[1] == ':';
}

// The leading part kept as it is: "C:\", "C:" or "\".
std::string_view tete(std::string_view chemin) {
    if (avecLecteur(chemin)) {
        return chemin.substr(0, chemin.size() > 2 && separateur(chemin[2]) ? 3 : 2);
    }
    if (!chemin.empty() && separateur(chemin[0])) return chemin.substr(0, 1);
    return {};
}

// "\\host\share", "\\?\UNC\...", "\\.\device", "\??\...": opening one would sign in to
// another machine with the administrator's credentials, or reach a device.
bool horsDesDisques(std::string_view chemin) {
    if (chemin.size() >= 2 && separateur(chemin[0]) && separateur(chemin[1])) return true;
    return chemin.size() >= 4 && separateur(chemin[0]) && chemin[1] == '?' && chemin[2] == '?' &&
           separateur(chemin[3]);
}
}  // namespace

std::optional<std::string> cheminPropre(std::string_view chemin) {
    if (horsDesDisques(chemin)) return std::nullopt;
    const auto debut = tete(chemin);
    std::string resultat(debut);
    for (auto& c : resultat) {
        if (c == '/') c = '\\';
    }
    std::vector<std::string_view> elements;
    std::size_t i = debut.size();
    while (i < chemin.size()) {
        std::size_t fin = i;
        while (fin < chemin.size() && !separateur(chemin[fin])) ++fin;
        const auto element = chemin.substr(i, fin - i);
        if (element == "..") return std::nullopt;
        if (!element.empty() && element != ".") elements.push_back(element);
        i = fin + 1;
    }
    for (std::size_t n = 0; n < elements.size(); ++n) {
        if (n > 0) resultat += '\\';
        resultat += elements[n];
    }
    return resultat;
}

bool estAbsolu(std::string_view chemin) { return !tete(chemin).empty(); }

std::string cleChemin(std::string_view chemin) { return minuscules(chemin); }

bool dansDossier(std::string_view chemin, std::string_view dossier) {
    const auto c = cleChemin(chemin);
    auto d = cleChemin(dossier);
    if (c == d) return true;
    if (d.empty() || d.back() != '\\') d += '\\';
    return c.starts_with(d);
}

std::string joindre(std::string_view base, std::string_view suite) {
    std::string resultat(base);
    if (!resultat.empty() && resultat.back() != '\\' && !suite.empty()) resultat += '\\';
    resultat += suite;
    return resultat;
}

std::optional<std::string> joindreSous(std::string_view base, std::string_view relatif) {
    auto dossier = cheminPropre(base);
    auto suite = cheminPropre(relatif);
    if (!dossier || !suite || dossier->empty()) return std::nullopt;
    if (estAbsolu(*suite)) {
        if (!dansDossier(*suite, *dossier)) return std::nullopt;
        return suite;
    }
    return joindre(*dossier, *suite);
}

std::string nomFichier(std::string_view chemin) {
    const auto position = chemin.find_last_of("\\/");
    return std::string(position == std::string_view::npos ? chemin : chemin.substr(position + 1));
}

std::string dossierParent(std::string_view chemin) {
    const auto position = chemin.find_last_of("\\/");
    if (position == std::string_view::npos) return {};
    // The parent of "C:\x" is the root "C:\", which keeps its separator.
    if (position == 2 && avecLecteur(chemin)) return std::string(chemin.substr(0, 3));
    return std::string(chemin.substr(0, position));
}

std::string extension(std::string_view chemin) {
    const auto nom = nomFichier(chemin);
    const auto point = nom.find_last_of('.');
    return point == std::string::npos ? std::string{} : minuscules(nom.substr(point));
}

bool dossierInterdit(std::string_view dossier) {
    const auto propre = cheminPropre(dossier);
    if (!propre || propre->size() <= 3) return true;
    auto& systeme = *plateforme().systeme;
    const auto egal = [&](const std::string& autre) {
        const auto p = cheminPropre(autre);
        return p && !p->empty() && cleChemin(*p) == cleChemin(*propre);
    };
    for (const char* nom : {"SystemRoot", "windir"}) {
        const auto windows = cheminPropre(systeme.variable(nom));
        if (windows && !windows->empty() && dansDossier(*propre, *windows)) return true;
    }
    for (const char* nom : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        if (egal(systeme.variable(nom))) return true;
    }
    if (egal(dossierParent(systeme.variable("USERPROFILE")))) return true;
    if (!avecLecteur(*propre)) return false;
    const std::string racine = propre->substr(0, 3);
    if (dansDossier(*propre, racine + "Windows")) return true;
    for (const char* nom : {"Program Files", "Program Files (x86)", "Users"}) {
        if (egal(racine + nom)) return true;
    }
    return false;
}
