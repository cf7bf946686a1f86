// Every French text the program shows has an English value in the translation table.
//
// The program's sources (src/, but for the platform layer, whose texts are system errors and
// crash logs) are read as the compiler reads them: comments skipped, adjacent literals joined
// into one text, escapes decoded, #include names left out. A literal is an interface text when
//   - it holds a letter (ASCII, or a Latin letter with a diacritic) outside its % placeholders,
//   - it holds a space or a non-ASCII character, or it is the argument of tr(...)
//     (single words are mostly identifiers, JSON keys, value names and arguments), and
//   - it is not a registry path or value location (a backslash), a script (a '$' or a '|'), a
//     command line (a word that starts with '-' or '/' followed by a letter) nor a file name
//     (a single word ending in a short extension).
// Texts kept French in both languages and the few literals the rule takes wrongly (listed
// below with their reasons) need no English value.
#include "chemin_natif.h"
#include "interface/table_langue.h"
#include "lire_fichier.h"

#include "core/utf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {
const std::set<std::string> gardesEnFrancais = {
    "Français", "English", "Microsoft Store", "%d Ko",
    "%.1f Mo",  "%.1f Go", "%d j %d h",       "%d h %02d min",
};

const std::map<std::string, std::string> pasDesTextes = {
    {"GPU Priority", "registry value name of the games' multimedia scheduling"},
    {"SFIO Priority", "registry value name of the games' multimedia scheduling"},
    {"Scheduling Category", "registry value name of the multimedia scheduling"},
    {"enregistrement illisible", "exception of the strict decoding, caught: never shown"},
    {"Program Files", "Windows folder name, never a game's own"},
    {"Program Files (x86)", "Windows folder name, never a game's own"},
    {"Code Cache", "browsers' cache folder name"},
    {"biosVers ventilo", "click zone identifier"},
    {"générique", "word searched in the monitor names Windows gives"},
    {"Windows Registry Editor Version 5.00\r\n\r\n", "header of the registry editor's files"},
    {"download vellumtide", "the downloaded file name's start the installer recognises"},
    {" & rd ", "a piece of the command line that deletes the install folder"},
    {"Vellumtide maj\nbuild=", "the text an update's publisher signs"},
};

// Sources that hold only proper names, shown as they are in every language.
const std::map<std::string, std::string> sourcesDeNoms = {
    {"games/tables_jeux.cpp", "game titles, game folders, launcher and publisher names"},
    {"games/editions.cpp", "console commands and keys written into the games' own files"},
};

struct litteral {
    int ligne = 0;
    std::string texte;
    bool argumentDeTr = false;
};

bool estIdentifiant(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

int valeurHexa(char c) {
    if (estChiffre(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads C++ source text and hands back its string literals as the compiler sees them.
class lecteurSource {
  public:
    explicit lecteurSource(std::string_view source) : s_(source) {}

    std::vector<litteral> litteraux() {
        while (i_ < s_.size()) avancer();
        return trouves_;
    }

  private:
    bool suit(std::string_view mot) const { return s_.substr(i_, mot.size()) == mot; }

    // The name of an included file is no text of the program.
    bool estInclusion() const {
        const auto directive = s_.find_first_not_of(" \t", i_ + 1);
        return directive != std::string_view::npos && s_.substr(directive, 7) == "include";
    }

    void sauterJusqua(std::string_view fin) {
        const auto position = s_.find(fin, i_);
        const auto bout = position == std::string_view::npos ? s_.size() : position + fin.size();
        lignes(i_, bout);
        i_ = bout;
    }

    void lignes(std::size_t de, std::size_t a) {
        ligne_ += static_cast<int>(std::count(s_.begin() + de, s_.begin() + a, '\n'));
    }

    // A token between two literals ends their joining.
    void jeton(std::string texte) {
        avantDernier_ = std::move(dernier_);
        dernier_ = std::move(texte);
        joignable_ = false;
    }

    void avancer() {
        const char c = s_[i_];
        if (c == '\n') {
            ++ligne_;
            ++i_;
            debutDeLigne_ = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i_;
        } else if (suit("//") || (debutDeLigne_ && c == '#' && estInclusion())) {
            i_ = std::min(s_.find('\n', i_), s_.size());
        } else if (suit("/*")) {
            sauterJusqua("*/");
        } else {
            debutDeLigne_ = false;
            lireJeton();
        }
    }

    void lireJeton() {
        const char c = s_[i_];
        if (estChiffre(c)) {
            // A number, digit separators included: 1'000'000.
            while (i_ < s_.size() && (estIdentifiant(s_[i_]) || s_[i_] == '.' || s_[i_] == '\'')) {
                ++i_;
            }
            jeton("0");
        } else if (estIdentifiant(c)) {
            const auto debut = i_;
            while (i_ < s_.size() && estIdentifiant(s_[i_])) ++i_;
            const auto mot = s_.substr(debut, i_ - debut);
            const bool chaine = i_ < s_.size() && s_[i_] == '"';
            if (chaine &&
                (mot == "R" || mot == "u8R" || mot == "uR" || mot == "UR" || mot == "LR")) {
                lireBrut();
            } else if (chaine && (mot == "u8" || mot == "u" || mot == "U" || mot == "L")) {
                lireChaine();
            } else {
                jeton(std::string(mot));
            }
        } else if (c == '\'') {
            ++i_;
            while (i_ < s_.size() && s_[i_] != '\'') i_ += s_[i_] == '\\' ? 2 : 1;
            ++i_;
            jeton("'");
        } else if (c == '"') {
            lireChaine();
        } else {
            ++i_;
            jeton(std::string(1, c));
        }
    }

    litteral& piece() {
        if (!joignable_) {
            trouves_.push_back({ligne_, {}, avantDernier_ == "tr" && dernier_ == "("});
            joignable_ = true;
        }
        return trouves_.back();
    }

    void lireBrut() {
        auto& l = piece();
        const auto ouvrante = s_.find('(', i_);
        const std::string fin = ")" + std::string(s_.substr(i_ + 1, ouvrante - i_ - 1)) + "\"";
        const auto fermante = s_.find(fin, ouvrante);
        l.texte += s_.substr(ouvrante + 1, fermante - ouvrante - 1);
        lignes(i_, fermante);
        i_ = fermante + fin.size();
        sauterSuffixe();
    }

    void lireChaine() {
        auto& l = piece();
        ++i_;
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\') {
                ++i_;
                lireEchappement(l.texte);
            } else {
                l.texte += s_[i_++];
            }
        }
        ++i_;
        sauterSuffixe();
    }

    void sauterSuffixe() {
        while (i_ < s_.size() && estIdentifiant(s_[i_])) ++i_;
    }

    void lireEchappement(std::string& texte) {
        const char c = s_[i_++];
        switch (c) {
            case 'n':
                texte += '\n';
                return;
            case 't':
                texte += '\t';
                return;
            case 'r':
                texte += '\r';
                return;
            case 'v':
                texte += '\v';
                return;
            case 'f':
                texte += '\f';
                return;
            case 'a':
                texte += '\a';
                return;
            case 'b':
                texte += '\b';
                return;
            case 'x': {
                unsigned long octet = 0;
                while (i_ < s_.size() && valeurHexa(s_[i_]) >= 0) {
                    octet = octet * 16 + static_cast<unsigned long>(valeurHexa(s_[i_++]));
                }
                texte += static_cast<char>(octet);
                return;
            }
            case 'u':
            case 'U': {
                unsigned long point = 0;
                for (int n = c == 'u' ? 4 : 8; n > 0 && i_ < s_.size(); --n) {
                    point = point * 16 + static_cast<unsigned long>(valeurHexa(s_[i_++]));
                }
                ajouterUtf8(texte, point);
                return;
            }
            default:
                break;
        }
        if (c >= '0' && c <= '7') {
            int octet = c - '0';
            for (int n = 0; n < 2 && i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '7'; ++n) {
                octet = octet * 8 + (s_[i_++] - '0');
            }
            texte += static_cast<char>(octet);
            return;
        }
        texte += c;  // \\ \" \' \?
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int ligne_ = 1;
    bool debutDeLigne_ = true;
    bool joignable_ = false;
    std::string avantDernier_;
    std::string dernier_;
    std::vector<litteral> trouves_;
};

// The code points of a UTF-8 text; a stray byte counts as one non-ASCII point.
std::vector<unsigned long> pointsDeCode(std::string_view texte) {
    std::vector<unsigned long> points;
    for (std::size_t i = 0; i < texte.size();) {
        const auto octet = static_cast<unsigned char>(texte[i]);
        const std::size_t longueur = octet < 0x80 ? 1 : octet < 0xE0 ? 2 : octet < 0xF0 ? 3 : 4;
        unsigned long point = longueur == 1 ? octet : octet & (0x3F >> (longueur - 1));
        for (std::size_t n = 1; n < longueur && i + n < texte.size(); ++n) {
            point = (point << 6) | (static_cast<unsigned char>(texte[i + n]) & 0x3F);
        }
        points.push_back(point < 0x80 && longueur > 1 ? 0x80 : point);
        i += longueur;
    }
    return points;
}

bool estLettre(unsigned long p) {
    const bool ascii = (p >= 'a' && p <= 'z') || (p >= 'A' && p <= 'Z');
    // Latin-1 letters (but for × and ÷), Latin Extended-A and B: œ, Œ...
    const bool latine = p >= 0xC0 && p <= 0x24F && p != 0xD7 && p != 0xF7;
    return ascii || latine;
}

bool estLigneDeCommande(std::string_view texte) {
    for (std::size_t debut = 0; debut < texte.size();) {
        const auto fin = std::min(texte.find(' ', debut), texte.size());
        const auto mot = texte.substr(debut, fin - debut);
        if (mot.size() > 1 && (mot[0] == '-' || mot[0] == '/') &&
            estLettre(static_cast<unsigned char>(mot[1]))) {
            return true;
        }
        debut = fin + 1;
    }
    return false;
}

bool estNomDeFichier(std::string_view texte) {
    if (texte.find(' ') != std::string_view::npos) return false;
    const auto point = texte.rfind('.');
    if (point == std::string_view::npos || point == 0) return false;
    const auto extension = texte.substr(point + 1);
    return extension.size() >= 2 && extension.size() <= 4 &&
           std::all_of(extension.begin(), extension.end(),
                       [](char c) { return estIdentifiant(c); });
}

// The text without its % placeholders, whose letters are not words.
std::string sansPlaceholders(const std::string& texte) {
    static const std::regex placeholder(R"(%[-+0]*[0-9]*(\.[0-9]*)?[hljztL]*[diuxXfFs%])");
    return std::regex_replace(texte, placeholder, "");
}

bool estTexteInterface(const litteral& l) {
    const auto points = pointsDeCode(sansPlaceholders(l.texte));
    const bool lettre = std::any_of(points.begin(), points.end(), estLettre);
    const bool espaceOuAccent = std::any_of(points.begin(), points.end(),
                                            [](unsigned long p) { return p == ' ' || p >= 0x80; });
    if (!lettre || !(espaceOuAccent || l.argumentDeTr)) return false;
    const bool registreOuScript = l.texte.find_first_of("\\$|") != std::string::npos;
    return !registreOuScript && !estLigneDeCommande(l.texte) && !estNomDeFichier(l.texte);
}

std::vector<std::string> textesInterface(std::string_view source) {
    std::vector<std::string> textes;
    for (const auto& l : lecteurSource(source).litteraux()) {
        if (estTexteInterface(l)) textes.push_back(l.texte);
    }
    return textes;
}

// Every C++ file of the program but the platform layer and the table itself.
std::vector<std::filesystem::path> sourcesDuProgramme(const std::filesystem::path& racine) {
    std::vector<std::filesystem::path> fichiers;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(racine)) {
        const auto relatif = entree.path().lexically_relative(racine).generic_string();
        const auto extension = entree.path().extension();
        if (!entree.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        if (relatif.starts_with("plateforme/") || relatif == "interface/table_langue.cpp" ||
            sourcesDeNoms.contains(relatif)) {
            continue;
        }
        fichiers.push_back(entree.path());
    }
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}
}  // namespace

TEST(Litteraux, LaRegleTrouveLesTextesDInterface) {
    struct Cas {
        std::string source;
        std::vector<std::string> textes;
    };
    const std::vector<Cas> cas = {
        {R"(info("mode-jeu", "Mode Jeu Windows", "Windows donne la priorité "
               // between the pieces
               "au jeu.", "perf", false))",
         {"Mode Jeu Windows", "Windows donne la priorité au jeu."}},
        {R"(echec(s.Name + " : emplacement non géré"); echec("sauvegarde impossible : " + e);)",
         {" : emplacement non géré", "sauvegarde impossible : "}},
        {R"(tr("Accueil"); tr(nom); f("Accueil"); tr("« " + nom + " »"); tr("%d min");)",
         {"Accueil", "%d min"}},
        {"auto a = u8\"Déjà\"; auto b = R\"x(Texte \"brut\" ici)x\"; auto c = "
         "L\"\\u00e9t\\u00E9\";",
         {"Déjà", "Texte \"brut\" ici", "été"}},
        {R"(x = "\x41\102 \"C\"\n"; y = "Priorit\u00e9";)", {"AB \"C\"\n", "Priorité"}},
        // Not interface texts: comments, includes, identifiers, paths, scripts, commands.
        {"#include \"core/donnees h\"\n// \"Texte en commentaire\"\n/* \"Autre texte\" */", {}},
        {R"(dw(HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "GPU Priority", 8);)",
         {"GPU Priority"}},
        {R"(ps("$x = 1; Get-Service | Stop-Service"); lancer("cmd.exe /d /c \"a b\"");)", {}},
        {R"(lancer("powershell", {"-NoProfile", "Get-AppxPackage -AllUsers"});)", {}},
        {R"(nom = "Vellumtide.json"; f("plantage-été.txt"); g("Téléchargements");)",
         {"Téléchargements"}},
        {R"(c = '"'; n = 1'000'000; s = " \t\r\n"; m = "Texte après";)", {"Texte après"}},
        {R"(j["lat_moy"] = x; c = "«"; d = " » "; e = "%d %%"; f = "%s : %.1f";)", {}},
    };
    for (const auto& c : cas) EXPECT_EQ(textesInterface(c.source), c.textes) << c.source;
}

TEST(Litteraux, ChaqueTexteFrancaisAUneValeurAnglaise) {
    const auto racine = cheminNatif(VELLUMTIDE_SOURCES);
    std::error_code erreur;
    if (!std::filesystem::is_directory(racine, erreur)) {
        GTEST_SKIP() << "source tree not visible from here (Wine prefix without Z:): "
                     << VELLUMTIDE_SOURCES;
    }
    const auto clesVues = clesFrancaises();
    const std::set<std::string_view> cles(clesVues.begin(), clesVues.end());
    std::set<std::string> exclusionsVues;
    int textes = 0;
    for (const auto& chemin : sourcesDuProgramme(racine)) {
        const auto contenu = lireFichier(chemin.generic_string());
        ASSERT_TRUE(contenu) << chemin;
        const auto relatif = chemin.lexically_relative(racine).generic_string();
        for (const auto& l : lecteurSource(*contenu).litteraux()) {
            if (!estTexteInterface(l)) continue;
            ++textes;
            if (pasDesTextes.contains(l.texte)) {
                exclusionsVues.insert(l.texte);
                continue;
            }
            EXPECT_TRUE(cles.contains(l.texte) || gardesEnFrancais.contains(l.texte))
                << relatif << ":" << l.ligne << ": no English value for \"" << l.texte << "\"";
        }
    }
    EXPECT_GT(textes, 100) << "the sources were not read";
    for (const auto& [texte, raison] : pasDesTextes) {
        EXPECT_TRUE(exclusionsVues.contains(texte))
            << "stale exclusion, no such literal any more: \"" << texte << "\" (" << raison << ")";
    }
}

TEST(Litteraux, LesTextesGardesEnFrancaisNeSontPasDesCles) {
    const auto cles = clesFrancaises();
    for (const auto& texte : gardesEnFrancais) {
        EXPECT_EQ(std::find(cles.begin(), cles.end(), texte), cles.end()) << texte;
    }
}
