#include "fichier_reg.h"

#include "core/texte.h"
#include "core/utf.h"

#include <array>
#include <optional>

namespace {
constexpr std::string_view blancs = " \t";

struct Ligne {
    std::size_t numero = 0;
    std::string texte;
};

Erreur erreurLigne(std::size_t numero, const std::string& raison) {
    return Erreur{"ligne " + std::to_string(numero) + " : " + raison};
}

std::string_view sansBlancsAGauche(std::string_view t) {
    const auto debut = t.find_first_not_of(blancs);
    return debut == std::string_view::npos ? std::string_view{} : t.substr(debut);
}

std::string_view sansBlancsADroite(std::string_view t) {
    const auto fin = t.find_last_not_of(blancs);
    return fin == std::string_view::npos ? std::string_view{} : t.substr(0, fin + 1);
}

// Physical lines, without their CR, with continuations (a trailing backslash) joined to the
// line they start on; comments and blank lines are dropped.
std::vector<Ligne> lignesLogiques(std::string_view texte) {
    if (texte.starts_with("\xEF\xBB\xBF")) texte.remove_prefix(3);
    std::vector<Ligne> lignes;
    bool suite = false;
    std::size_t numero = 0;
    while (!texte.empty() || numero == 0) {
        const auto fin = texte.find('\n');
        std::string_view brute = texte.substr(0, fin);
        texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
        ++numero;
        if (brute.ends_with('\r')) brute.remove_suffix(1);
        std::string_view ligne = sansBlancsADroite(sansBlancsAGauche(brute));
        if (!suite && (ligne.empty() || ligne.front() == ';')) continue;
        const bool continuee = ligne.ends_with('\\');
        if (continuee) ligne.remove_suffix(1);
        if (suite) {
            lignes.back().texte += ligne;
        } else {
            lignes.push_back({numero, std::string(ligne)});
        }
        suite = continuee;
    }
    return lignes;
}

bool estEntete(std::string_view ligne) {
    return ligne == "REGEDIT4" || ligne == "Windows Registry Editor Version 5.00";
}

std::optional<Racine> racineNommee(std::string_view nom) {
    if (egalSansCasse(nom, "HKEY_LOCAL_MACHINE") || egalSansCasse(nom, "HKLM")) {
        return Racine::HKLM;
    }
    if (egalSansCasse(nom, "HKEY_CURRENT_USER") || egalSansCasse(nom, "HKCU")) {
        return Racine::HKCU;
    }
    return std::nullopt;
}

std::optional<unsigned> chiffreHexa(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// One to `maxChiffres` hexadecimal digits, nothing else.
std::optional<std::uint32_t> nombreHexa(std::string_view t, std::size_t maxChiffres) {
    if (t.empty() || t.size() > maxChiffres) return std::nullopt;
    std::uint32_t n = 0;
    for (char c : t) {
        auto chiffre = chiffreHexa(c);
        if (!chiffre) return std::nullopt;
        n = (n << 4) | *chiffre;
    }
    return n;
}

std::optional<Octets> listeOctets(std::string_view t) {
    Octets octets;
    if (sansBlancsAGauche(t).empty()) return octets;
    while (true) {
        const auto virgule = t.find(',');
        auto octet = nombreHexa(sansBlancsADroite(sansBlancsAGauche(t.substr(0, virgule))), 2);
        if (!octet) return std::nullopt;
        octets.push_back(static_cast<std::uint8_t>(*octet));
        if (virgule == std::string_view::npos) return octets;
        t.remove_prefix(virgule + 1);
    }
}

// A quoted text at the start of `t`, consumed from it; the registry editor escapes only
// the backslash and the quote, and Wine's also writes line feeds as \n.
std::optional<std::string> texteCite(std::string_view& t) {
    if (!t.starts_with('"')) return std::nullopt;
    std::string texte;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] == '"') {
            t.remove_prefix(i + 1);
            return texte;
        }
        if (t[i] != '\\') {
            texte += t[i];
            continue;
        }
        if (++i == t.size()) return std::nullopt;
        if (t[i] == 'n') {
            texte += '\n';
        } else if (t[i] == '\\' || t[i] == '"') {
            texte += t[i];
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

struct Donnee {
    bool suppression = false;
    std::uint32_t type = 0;
    Octets octets;
};

Resultat<Donnee> donneeHexa(std::string_view t) {
    std::uint32_t type = 3;
    if (t.starts_with("hex(")) {
        const auto fermeture = t.find(')');
        auto lu = fermeture == std::string_view::npos ? std::nullopt
                                                      : nombreHexa(t.substr(4, fermeture - 4), 8);
        if (!lu) return Erreur{"type hexadécimal mal formé"};
        type = *lu;
        t.remove_prefix(fermeture + 1);
    } else {
        t.remove_prefix(3);
    }
    if (!t.starts_with(':')) return Erreur{"type hexadécimal mal formé"};
    auto octets = listeOctets(t.substr(1));
    if (!octets) return Erreur{"liste d'octets mal formée"};
    return Donnee{false, type, std::move(*octets)};
}

Resultat<Donnee> donnee(std::string_view t) {
    if (t == "-") return Donnee{true, 0, {}};
    if (t.starts_with('"')) {
        auto texte = texteCite(t);
        if (!texte || !t.empty()) return Erreur{"texte mal formé"};
        return Donnee{false, 1, texteRegistre(*texte)};
    }
    if (t.starts_with("dword:")) {
        auto n = nombreHexa(t.substr(6), 8);
        if (!n) return Erreur{"dword mal formé"};
        return Donnee{false,
                      4,
                      {static_cast<std::uint8_t>(*n), static_cast<std::uint8_t>(*n >> 8),
                       static_cast<std::uint8_t>(*n >> 16), static_cast<std::uint8_t>(*n >> 24)}};
    }
    if (t.starts_with("hex:") || t.starts_with("hex(")) return donneeHexa(t);
    return Erreur{"donnée inconnue"};
}

Resultat<OperationReg> ligneCle(std::string_view t) {
    t = t.substr(1, t.size() - 2);
    OperationReg op;
    op.genre = OperationReg::Genre::creerCle;
    if (t.starts_with('-')) {
        op.genre = OperationReg::Genre::supprimerCle;
        t.remove_prefix(1);
    }
    const auto barre = t.find('\\');
    auto racine = racineNommee(t.substr(0, barre));
    if (!racine) return Erreur{"racine inconnue « " + std::string(t.substr(0, barre)) + " »"};
    op.racine = *racine;
    if (barre != std::string_view::npos) op.chemin = std::string(t.substr(barre + 1));
    return op;
}

Resultat<OperationReg> ligneValeur(std::string_view t, const OperationReg& cle) {
    OperationReg op = cle;
    if (t.starts_with('@')) {
        t.remove_prefix(1);
    } else {
        auto nom = texteCite(t);
        if (!nom) return Erreur{"nom de valeur mal formé"};
        op.nom = std::move(*nom);
    }
    t = sansBlancsAGauche(t);
    if (!t.starts_with('=')) return Erreur{"« = » attendu après le nom"};
    auto lue = donnee(sansBlancsAGauche(t.substr(1)));
    if (!lue) return lue.erreur();
    op.genre =
        lue->suppression ? OperationReg::Genre::supprimerValeur : OperationReg::Genre::ecrireValeur;
    op.type = lue->type;
    op.donnees = std::move(lue->octets);
    return op;
}

std::string hexa(std::uint32_t n, int chiffres) {
    static constexpr std::array<char, 16> symboles{'0', '1', '2', '3', '4', '5', '6', '7',
                                                   '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string t;
    do {
        t.insert(t.begin(), symboles[n & 0xF]);
        n >>= 4;
    } while (n != 0 || static_cast<int>(t.size()) < chiffres);
    return t;
}

// The escapes `texteCite` reads back: a line feed left as is would split the line.
std::string cite(std::string_view texte) {
    std::string t = "\"";
    for (char c : texte) {
        if (c == '\n') {
            t += "\\n";
            continue;
        }
        if (c == '\\' || c == '"') t += '\\';
        t += c;
    }
    return t + "\"";
}

// Written as "…" only when reading it back gives the very same bytes.
std::optional<std::string> texteExportable(std::uint32_t type, const Octets& donnees) {
    if (type != 1 || donnees.size() < 2 || donnees.size() % 2 != 0) return std::nullopt;
    std::u16string unites;
    for (std::size_t i = 0; i + 2 < donnees.size(); i += 2) {
        unites += static_cast<char16_t>(donnees[i] | (donnees[i + 1] << 8));
    }
    std::string texte = enUtf8(unites);
    for (char c : texte) {
        if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    }
    if (texteRegistre(texte) != donnees) return std::nullopt;
    return texte;
}

std::string donneeExportee(std::uint32_t type, const Octets& donnees) {
    if (auto texte = texteExportable(type, donnees)) return cite(*texte);
    if (type == 4 && donnees.size() == 4) {
        std::uint32_t n = 0;
        for (int i = 3; i >= 0; --i) n = (n << 8) | donnees[static_cast<std::size_t>(i)];
        return "dword:" + hexa(n, 8);
    }
    std::string t = type == 3 ? "hex:" : "hex(" + hexa(type, 1) + "):";
    for (std::size_t i = 0; i < donnees.size(); ++i) {
        if (i > 0) t += ',';
        t += hexa(donnees[i], 2);
    }
    return t;
}
}  // namespace

Resultat<std::vector<OperationReg>> lireTexteReg(std::string_view texte) {
    const auto lignes = lignesLogiques(texte);
    if (lignes.empty() || !estEntete(lignes.front().texte)) {
        return erreurLigne(lignes.empty() ? 1 : lignes.front().numero,
                           "en-tête « REGEDIT4 » attendu");
    }
    std::vector<OperationReg> operations;
    std::optional<OperationReg> cle;
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        const auto& [numero, t] = lignes[i];
        Resultat<OperationReg> op = Erreur{"ligne mal formée"};
        if (t.starts_with('[') && t.ends_with(']')) {
            op = ligneCle(t);
            // Values after a deleted key have no key to go to.
            cle.reset();
            if (op && op->genre == OperationReg::Genre::creerCle) cle = op.valeur();
        } else if (t.starts_with('"') || t.starts_with('@')) {
            op = cle ? ligneValeur(t, *cle) : Erreur{"valeur hors d'une clé"};
        }
        if (!op) return erreurLigne(numero, op.erreur().texte);
        operations.push_back(std::move(*op));
    }
    return operations;
}

Octets texteRegistre(std::string_view texte) {
    Octets octets;
    for (char16_t c : enUtf16(texte)) {
        octets.push_back(static_cast<std::uint8_t>(c));
        octets.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    octets.insert(octets.end(), {0, 0});
    return octets;
}

std::string enteteReg() { return "REGEDIT4\n"; }

std::string ligneCleReg(Racine racine, const std::string& chemin) {
    std::string t = racine == Racine::HKLM ? "[HKEY_LOCAL_MACHINE" : "[HKEY_CURRENT_USER";
    if (!chemin.empty()) t += "\\" + chemin;
    return t + "]\n";
}

std::string ligneValeurReg(const std::string& nom, std::uint32_t type, const Octets& donnees) {
    return (nom.empty() ? std::string("@") : cite(nom)) + "=" + donneeExportee(type, donnees) +
           "\n";
}
