#include "tools/definition_tache.h"

#include "core/texte.h"
#include "core/utf.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace {
// A task file is a few kilobytes; anything far larger is no task of ours.
constexpr std::size_t tailleMaxTache = 1 << 20;
constexpr std::size_t profondeurMaxTache = 32;

std::string echapperXml(std::string_view texte) {
    std::string sortie;
    for (const char c : texte) {
        switch (c) {
            case '&':
                sortie += "&amp;";
                break;
            case '<':
                sortie += "&lt;";
                break;
            case '>':
                sortie += "&gt;";
                break;
            case '"':
                sortie += "&quot;";
                break;
            case '\'':
                sortie += "&apos;";
                break;
            default:
                sortie += c;
        }
    }
    return sortie;
}

// One character or entity reference of element text; false on a malformed reference.
bool decoderEntite(std::string_view nom, std::string& sortie) {
    if (nom == "lt")
        sortie += '<';
    else if (nom == "gt")
        sortie += '>';
    else if (nom == "amp")
        sortie += '&';
    else if (nom == "quot")
        sortie += '"';
    else if (nom == "apos")
        sortie += '\'';
    else if (nom.size() > 1 && nom[0] == '#') {
        const bool hexa = nom[1] == 'x';
        const auto chiffres = nom.substr(hexa ? 2 : 1);
        std::uint32_t cp = 0;
        const auto [fin, erreur] =
            std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), cp, hexa ? 16 : 10);
        if (chiffres.empty() || erreur != std::errc() || fin != chiffres.data() + chiffres.size() ||
            cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        ajouterUtf8(sortie, cp);
    } else {
        return false;
    }
    return true;
}

struct feuille {
    std::string chemin;  // local names joined by '/', from the root
    std::string texte;
};

std::string_view nomLocal(std::string_view nom) {
    const auto deuxPoints = nom.find(':');
    return deuxPoints == std::string_view::npos ? nom : nom.substr(deuxPoints + 1);
}

// Reads the elements and the text directly inside them. Comments, declarations and
// attributes are skipped; none when the document is not well nested.
class lecteurXml {
  public:
    explicit lecteurXml(std::string_view texte) : t_(texte) {}

    std::optional<std::vector<feuille>> lire() {
        while (i_ < t_.size()) {
            if (t_[i_] != '<') {
                if (!texte()) return std::nullopt;
            } else if (!balise()) {
                return std::nullopt;
            }
        }
        if (!pile_.empty() || !racineVue_) return std::nullopt;
        return std::move(feuilles_);
    }

  private:
    std::string_view t_;
    std::size_t i_ = 0;
    std::vector<std::string> pile_;
    std::string texte_;
    std::vector<feuille> feuilles_;
    bool racineVue_ = false;

    bool sauter(std::string_view fin) {
        const auto p = t_.find(fin, i_);
        if (p == std::string_view::npos) return false;
        i_ = p + fin.size();
        return true;
    }

    bool texte() {
        const auto fin = std::min(t_.find('<', i_), t_.size());
        const auto brut = t_.substr(i_, fin - i_);
        i_ = fin;
        for (std::size_t k = 0; k < brut.size(); ++k) {
            if (brut[k] != '&') {
                texte_ += brut[k];
                continue;
            }
            const auto pv = brut.find(';', k);
            if (pv == std::string_view::npos ||
                !decoderEntite(brut.substr(k + 1, pv - k - 1), texte_)) {
                return false;
            }
            k = pv;
        }
        return pile_.empty() ? rogner(brut).empty() : true;
    }

    std::string chemin() const {
        std::string c;
        for (const auto& nom : pile_) c += (c.empty() ? "" : "/") + nom;
        return c;
    }

    bool balise() {
        const auto reste = t_.substr(i_);
        if (reste.starts_with("<!--")) return sauter("-->");
        if (reste.starts_with("<?")) return pile_.empty() && sauter("?>");
        if (reste.starts_with("<![CDATA[")) {
            const auto debut = i_ + 9;
            if (pile_.empty() || !sauter("]]>")) return false;
            texte_ += t_.substr(debut, i_ - 3 - debut);
            return true;
        }
        if (reste.starts_with("<!")) return pile_.empty() && !racineVue_ && sauter(">");
        const bool fermante = reste.starts_with("</");
        std::size_t k = i_ + (fermante ? 2 : 1);
        const auto debutNom = k;
        while (k < t_.size() && !estBlanc(t_[k]) && t_[k] != '>' && t_[k] != '/') ++k;
        const std::string nom(nomLocal(t_.substr(debutNom, k - debutNom)));
        if (nom.empty()) return false;
        // Attributes: a quoted value may hold '>' or '/'.
        char guillemet = 0;
        bool vide = false;
        for (; k < t_.size(); ++k) {
            const char c = t_[k];
            if (guillemet) {
                if (c == guillemet) guillemet = 0;
            } else if (c == '"' || c == '\'') {
                guillemet = c;
            } else if (c == '>') {
                vide = k > 0 && t_[k - 1] == '/';
                break;
            }
        }
        if (k >= t_.size()) return false;
        i_ = k + 1;
        if (fermante) return fermer(nom);
        if (pile_.empty() && racineVue_) return false;
        if (pile_.size() >= profondeurMaxTache) return false;
        racineVue_ = true;
        pile_.push_back(nom);
        texte_.clear();
        return vide ? fermer(nom) : true;
    }

    bool fermer(const std::string& nom) {
        if (pile_.empty() || pile_.back() != nom) return false;
        feuilles_.push_back({chemin(), rogner(texte_)});
        texte_.clear();
        pile_.pop_back();
        return true;
    }

    static bool estBlanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
};

bool vrai(const std::string& texte) { return texte == "true" || texte == "1"; }

std::string sansPaireDeGuillemets(std::string texte) {
    if (texte.size() >= 2 && texte.front() == '"' && texte.back() == '"') {
        return texte.substr(1, texte.size() - 2);
    }
    return texte;
}

void noterFeuille(TacheLue& t, const feuille& f) {
    const std::string_view c = f.chemin;
    const auto& v = f.texte;
    if (c == "Task/Actions/Exec")
        ++t.actions;
    else if (c == "Task/Actions/Exec/Command" && t.actions == 0)
        t.commande = sansPaireDeGuillemets(v);
    else if (c == "Task/Actions/Exec/Arguments" && t.actions == 0)
        t.arguments = v;
    else if (c.starts_with("Task/Actions/") && c.find('/', 13) == std::string_view::npos)
        ++t.actions;
    else if (c == "Task/Triggers/LogonTrigger")
        t.declencheurSession = true;
    else if (c == "Task/Triggers/LogonTrigger/UserId")
        t.utilisateurSession = v;
    else if (c == "Task/Triggers/LogonTrigger/Delay")
        t.delai = v;
    else if (c == "Task/Triggers/LogonTrigger/Enabled")
        t.declencheurActif = vrai(v);
    else if (c == "Task/Principals/Principal/RunLevel")
        t.niveau = v;
    else if (c == "Task/Settings/DisallowStartIfOnBatteries")
        t.refusSurBatterie = vrai(v);
    else if (c == "Task/Settings/StopIfGoingOnBatteries")
        t.arretSurBatterie = vrai(v);
    else if (c == "Task/Settings/ExecutionTimeLimit")
        t.limiteExecution = v;
    else if (c == "Task/Settings/MultipleInstancesPolicy")
        t.instances = v;
    else if (c == "Task/Settings/Enabled")
        t.active = vrai(v);
    if (c.starts_with("Task/Triggers/") && c.find('/', 14) == std::string_view::npos) {
        ++t.declencheurs;
    }
}
}  // namespace

std::string texteTache(std::string_view octets) {
    if (octets.size() >= 2 && static_cast<unsigned char>(octets[0]) == 0xFF &&
        static_cast<unsigned char>(octets[1]) == 0xFE) {
        std::u16string u16;
        for (std::size_t i = 2; i + 1 < octets.size(); i += 2) {
            u16 += static_cast<char16_t>(static_cast<unsigned char>(octets[i]) |
                                         (static_cast<unsigned char>(octets[i + 1]) << 8));
        }
        return enUtf8(u16);
    }
    if (octets.starts_with("\xEF\xBB\xBF")) octets.remove_prefix(3);
    return std::string(octets);
}

std::string definitionTache(const std::string& executable, const std::string& utilisateur) {
    const auto e = [](std::string_view nom, const std::string& contenu) {
        return "<" + std::string(nom) + ">" + contenu + "</" + std::string(nom) + ">";
    };
    const auto utilisateurXml = echapperXml(utilisateur);
    const std::string espace(1, ' ');
    const std::string declencheur =
        e("LogonTrigger", e("Enabled", "true") + e("UserId", utilisateurXml) + e("Delay", "PT15S"));
    const std::string principal = "<Principal" + espace + "id=\"Author\">" +
                                  e("UserId", utilisateurXml) + e("LogonType", "InteractiveToken") +
                                  e("RunLevel", "HighestAvailable") + "</Principal>";
    const std::string reglages = e("MultipleInstancesPolicy", "IgnoreNew") +
                                 e("DisallowStartIfOnBatteries", "false") +
                                 e("StopIfGoingOnBatteries", "false") +
                                 e("ExecutionTimeLimit", "PT0S") + e("Enabled", "true");
    const std::string action =
        e("Exec", e("Command", "&quot;" + echapperXml(executable) + "&quot;") +
                      e("Arguments", argumentDemarrage));
    return "<?xml" + espace + "version=\"1.0\"" + espace + "encoding=\"UTF-16\"?>" + "<Task" +
           espace + "version=\"1.2\"" + espace +
           "xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">" +
           e("RegistrationInfo", e("URI", "\\" + std::string(nomTacheDemarrage))) +
           e("Triggers", declencheur) + e("Principals", principal) + e("Settings", reglages) +
           "<Actions" + espace + "Context=\"Author\">" + action + "</Actions></Task>";
}

std::optional<TacheLue> lireTache(std::string_view octets) {
    if (octets.size() > tailleMaxTache) return std::nullopt;
    const auto texte = texteTache(octets);
    auto feuilles = lecteurXml(texte).lire();
    if (!feuilles || feuilles->empty() || feuilles->back().chemin != "Task") return std::nullopt;
    TacheLue tache;
    for (const auto& f : *feuilles) noterFeuille(tache, f);
    return tache;
}

bool tacheConforme(const TacheLue& t, std::string_view executable) {
    return !executable.empty() && egalSansCasse(t.commande, executable) &&
           t.arguments == argumentDemarrage && t.actions == 1 && t.declencheurs == 1 &&
           t.declencheurSession && !t.utilisateurSession.empty() && t.declencheurActif &&
           t.delai == "PT15S" && t.niveau == "HighestAvailable" && !t.refusSurBatterie &&
           !t.arretSurBatterie && t.limiteExecution == "PT0S" && t.instances == "IgnoreNew" &&
           t.active;
}
