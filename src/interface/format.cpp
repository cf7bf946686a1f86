#include "interface/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {
// Bounds that keep a mistyped format from asking for megabytes of padding.
constexpr int largeurMax = 999;
constexpr int precisionMax = 100;
constexpr int precisionParDefaut = 6;

struct placeholder {
    bool gauche = false;
    bool zeros = false;
    bool signe = false;
    int largeur = 0;
    int precision = -1;
    char type = 0;
    std::size_t longueur = 0;
};

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

int lireNombre(std::string_view modele, std::size_t& i, int maximum) {
    int n = 0;
    for (; i < modele.size() && estChiffre(modele[i]); ++i) {
        n = std::min(maximum, n * 10 + (modele[i] - '0'));
    }
    return n;
}

// The placeholder that starts at the '%' at `debut`; nothing when that '%' is plain text.
std::optional<placeholder> lirePlaceholder(std::string_view modele, std::size_t debut) {
    placeholder p;
    std::size_t i = debut + 1;
    const auto courant = [&] { return i < modele.size() ? modele[i] : '\0'; };
    for (;; ++i) {
        if (courant() == '-') {
            p.gauche = true;
        } else if (courant() == '0') {
            p.zeros = true;
        } else if (courant() == '+') {
            p.signe = true;
        } else {
            break;
        }
    }
    p.largeur = lireNombre(modele, i, largeurMax);
    if (courant() == '.') {
        ++i;
        p.precision = lireNombre(modele, i, precisionMax);
    }
    while (courant() != '\0' &&
           std::string_view("hljztL").find(courant()) != std::string_view::npos) {
        ++i;
    }
    if (courant() == '\0' ||
        std::string_view("diuxXfFs%").find(courant()) == std::string_view::npos) {
        return std::nullopt;
    }
    p.type = courant();
    p.longueur = i + 1 - debut;
    return p;
}

long long enEntier(double x) {
    if (std::isnan(x)) return 0;
    constexpr auto plusGrand = static_cast<double>(std::numeric_limits<long long>::max());
    if (x >= plusGrand) return std::numeric_limits<long long>::max();
    if (x <= -plusGrand) return std::numeric_limits<long long>::min();
    return static_cast<long long>(x);
}

std::string entier(long long n, bool hexadecimal, bool majuscules) {
    std::array<char, 24> tampon{};
    const auto fin = hexadecimal ? std::to_chars(tampon.data(), tampon.data() + tampon.size(),
                                                 static_cast<unsigned long long>(n), 16)
                                 : std::to_chars(tampon.data(), tampon.data() + tampon.size(), n);
    std::string texte(tampon.data(), fin.ptr);
    if (majuscules) {
        std::transform(texte.begin(), texte.end(), texte.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 32) : c; });
    }
    return texte;
}

std::string decimal(double x, int precision) {
    std::array<char, 320 + precisionMax> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), x,
                                   std::chars_format::fixed, precision);
    return std::string(tampon.data(), fin.ptr);
}

struct rendu {
    std::string texte;
    bool nombre = true;
};

rendu rendre(const placeholder& p, const valeurFormat& v) {
    const auto& valeur = v.valeur();
    if (const auto* texte = std::get_if<std::string>(&valeur)) {
        const bool tronque = p.type == 's' && p.precision >= 0;
        return {tronque ? texte->substr(0, static_cast<std::size_t>(p.precision)) : *texte, false};
    }
    const auto* n = std::get_if<long long>(&valeur);
    const double x = n ? static_cast<double>(*n) : std::get<double>(valeur);
    switch (p.type) {
        case 'f':
        case 'F':
            return {decimal(x, p.precision < 0 ? precisionParDefaut : p.precision)};
        case 'x':
        case 'X':
            return {entier(n ? *n : enEntier(x), true, p.type == 'X')};
        case 's':
            return {n ? entier(*n, false, false) : decimal(x, precisionParDefaut), false};
        default:
            return {entier(n ? *n : enEntier(x), false, false)};
    }
}

std::string cadrer(const placeholder& p, rendu r) {
    std::string& texte = r.texte;
    if (r.nombre && p.signe && !texte.empty() && texte[0] != '-') texte.insert(0, 1, '+');
    const auto largeur = static_cast<std::size_t>(p.largeur);
    if (texte.size() >= largeur) return texte;
    const auto manque = largeur - texte.size();
    if (p.gauche) return texte + std::string(manque, ' ');
    if (p.zeros && r.nombre) {
        const std::size_t apresSigne = !texte.empty() && (texte[0] == '-' || texte[0] == '+');
        return texte.insert(apresSigne, manque, '0');
    }
    return std::string(manque, ' ') + texte;
}
}  // namespace

std::string formater(std::string_view modele, std::span<const valeurFormat> valeurs) {
    std::string resultat;
    auto suivante = valeurs.begin();
    std::size_t i = 0;
    while (i < modele.size()) {
        const auto pourcent = modele.find('%', i);
        resultat.append(modele.substr(i, pourcent - i));
        if (pourcent == std::string_view::npos) break;
        const auto p = lirePlaceholder(modele, pourcent);
        if (!p) {
            resultat += '%';
            i = pourcent + 1;
            continue;
        }
        if (p->type == '%') {
            resultat += '%';
        } else if (suivante == valeurs.end()) {
            resultat.append(modele.substr(pourcent, p->longueur));
        } else {
            resultat += cadrer(*p, rendre(*p, *suivante++));
        }
        i = pourcent + p->longueur;
    }
    return resultat;
}
