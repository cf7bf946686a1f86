#include "powercfg_simule.h"

#include "casse.h"
#include "powercfg_catalogue.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

namespace {
const std::string planIntrouvable =
    "The power scheme, subgroup or setting specified does not exist.\r\n";
const std::string invalide = "Invalid Parameters -- try \"/?\" for help\r\n";

// Aliases Windows gives its own plans, besides "scheme_current", as a query prints them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> aliasPlans{{
    {"SCHEME_MIN", "8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c"},
    {"SCHEME_MAX", "a1841308-3541-4fab-bc81-f71556f20b4a"},
    {"SCHEME_BALANCED", "381b4222-f694-41f0-9685-ff5bb260df2e"},
}};

constexpr std::uint32_t typeDword = 4;  // REG_DWORD

ReponseOutil refus(const std::string& texte) { return {texte, 1}; }

bool memeNom(std::string_view a, std::string_view b) { return cleSansCasse(a) == cleSansCasse(b); }

std::string hex8(std::uint32_t valeur) {
    std::array<char, 11> texte{};
    std::snprintf(texte.data(), texte.size(), "0x%08x", valeur);
    return texte.data();
}

std::string ligneGuid(const std::string& retrait, const std::string& libelle,
                      const std::string& guid, const std::string& nom) {
    return retrait + libelle + " GUID: " + guid + "  (" + nom + ")\r\n";
}

std::string ligneAlias(const std::string& retrait, const std::string& alias) {
    return alias.empty() ? "" : retrait + "GUID Alias: " + alias + "\r\n";
}

class Powercfg {
  public:
    Powercfg(json& etat, const EffetsOutil& effets)
        : pc_(etat["outils"]["powercfg"]), effets_(effets) {}

    ReponseOutil executer(const std::string& commande, const std::vector<std::string>& a) {
        if (commande == "getactivescheme" && a.empty()) return planActif();
        if ((commande == "setactive" || commande == "s") && a.size() == 1) return activer(a[0]);
        if (commande == "duplicatescheme" && a.size() == 1) return dupliquer(a[0]);
        if ((commande == "q" || commande == "query") && a.size() <= 3) return lister(a, false);
        if (commande == "qh" && a.size() <= 3 && pc_.value("qh", true)) return lister(a, true);
        if (commande == "setacvalueindex" && a.size() == 4) return ecrire(a, "ac");
        if (commande == "setdcvalueindex" && a.size() == 4) return ecrire(a, "dc");
        if ((commande == "hibernate" || commande == "h") && a.size() == 1) return hiberner(a[0]);
        return refus(invalide);
    }

  private:
    json* plan(const std::string& nom) {
        std::string guid = nom;
        if (memeNom(nom, "scheme_current")) guid = pc_.value("actif", "");
        for (const auto& [alias, sien] : aliasPlans) {
            if (memeNom(nom, alias)) guid = sien;
        }
        const auto plans = pc_.find("plans");
        if (plans == pc_.end()) return nullptr;
        for (auto& p : *plans) {
            if (memeNom(p.at("guid").get<std::string>(), guid)) return &p;
        }
        return nullptr;
    }

    static std::string ligneDuPlan(const json& p) {
        return ligneGuid("", "Power Scheme", p.at("guid"), p.value("nom", ""));
    }

    // A query names the plan by its GUID line, then the alias Windows gives it, if any.
    static std::string entetePlan(const json& p) {
        std::string alias;
        for (const auto& [nom, guid] : aliasPlans) {
            if (memeNom(p.at("guid").get<std::string>(), guid)) alias = nom;
        }
        return ligneDuPlan(p) + ligneAlias("  ", alias);
    }

    bool parametreCache(const ParametreAlim& parametre) const {
        const auto caches = pc_.find("parametresCaches");
        if (caches == pc_.end()) return false;
        for (const auto& guid : *caches) {
            if (memeNom(guid.get<std::string>(), parametre.guid)) return true;
        }
        return false;
    }

    ReponseOutil planActif() {
        const auto* p = plan("scheme_current");
        return p ? ReponseOutil{ligneDuPlan(*p), 0} : refus(planIntrouvable);
    }

    ReponseOutil activer(const std::string& nom) {
        const auto* p = plan(nom);
        if (!p || p->value("cache", false)) return refus(planIntrouvable);
        pc_["actif"] = p->at("guid");
        return {};
    }

    std::string nouveauGuid() {
        std::string guid;
        do {
            const auto numero = pc_.value("copies", 0u) + 1;
            pc_["copies"] = numero;
            std::array<char, 37> texte{};
            std::snprintf(texte.data(), texte.size(), "%08x-7d3e-4b1c-9f2a-5c6d7e8f9a0b",
                          0xc0b1e000u + numero);
            guid = texte.data();
        } while (plan(guid));
        return guid;
    }

    ReponseOutil dupliquer(const std::string& nom) {
        const auto* source = plan(nom);
        if (!source) return refus(planIntrouvable);
        auto copie = *source;
        copie["guid"] = nouveauGuid();
        copie["cache"] = false;
        pc_["plans"].push_back(copie);
        return {ligneDuPlan(copie), 0};
    }

    // The values of a setting in a plan; none when the PC does not have it.
    static json* valeursDe(json& p, const ParametreAlim& parametre) {
        const auto valeurs = p.find("valeurs");
        if (valeurs == p.end()) return nullptr;
        const auto trouve = valeurs->find(parametre.guid);
        return trouve == valeurs->end() ? nullptr : &*trouve;
    }

    struct Cible {
        json* plan = nullptr;
        const SousGroupeAlim* sous = nullptr;
        const ParametreAlim* parametre = nullptr;
        json* valeurs = nullptr;  // {"ac", "dc"}
    };

    std::optional<Cible> cible(const std::vector<std::string>& a) {
        Cible c{plan(a[0]), sousGroupeAlim(a[1]), nullptr, nullptr};
        if (!c.plan || !c.sous) return std::nullopt;
        c.parametre = parametreAlim(*c.sous, a[2]);
        if (!c.parametre) return std::nullopt;
        c.valeurs = valeursDe(*c.plan, *c.parametre);
        if (!c.valeurs) return std::nullopt;
        return c;
    }

    static std::string possibles(const ParametreAlim& parametre) {
        const std::string retrait = "      ";
        std::string texte;
        if (parametre.plage) {
            const auto& plage = *parametre.plage;
            texte += retrait + "Minimum Possible Setting: " + hex8(plage.minimum) + "\r\n";
            texte += retrait + "Maximum Possible Setting: " + hex8(plage.maximum) + "\r\n";
            texte += retrait + "Possible Settings increment: " + hex8(plage.pas) + "\r\n";
            texte += retrait + "Possible Settings units: " + plage.unite + "\r\n";
        }
        for (std::size_t i = 0; i < parametre.choix.size(); ++i) {
            std::array<char, 8> index{};
            std::snprintf(index.data(), index.size(), "%03zu", i);
            texte += retrait + "Possible Setting Index: " + index.data() + "\r\n";
            texte += retrait + "Possible Setting Friendly Name: " + parametre.choix[i] + "\r\n";
        }
        return texte;
    }

    static std::string blocParametre(const ParametreAlim& p, const json& valeurs) {
        std::string texte = ligneGuid("    ", "Power Setting", p.guid, p.nom);
        texte += ligneAlias("      ", p.alias);
        texte += possibles(p);
        texte +=
            "    Current AC Power Setting Index: " + hex8(valeurs.at("ac").get<std::uint32_t>()) +
            "\r\n";
        texte +=
            "    Current DC Power Setting Index: " + hex8(valeurs.at("dc").get<std::uint32_t>()) +
            "\r\n";
        return texte + "\r\n";
    }

    // The subgroup's lines, then each setting the plan has, the one asked for or all of them.
    // Like the real tool, /q leaves a hidden setting out and still succeeds.
    std::string listerSousGroupe(json& p, const SousGroupeAlim& sous, const ParametreAlim* seul,
                                 bool avecCaches) const {
        std::string texte;
        for (const auto& parametre : sous.parametres) {
            if (seul && seul != &parametre) continue;
            const auto* valeurs = valeursDe(p, parametre);
            if (!valeurs || (!avecCaches && parametreCache(parametre))) continue;
            texte += blocParametre(parametre, *valeurs);
        }
        if (!seul && texte.empty()) return "";
        return ligneGuid("  ", "Subgroup", sous.guid, sous.nom) + ligneAlias("    ", sous.alias) +
               (texte.empty() ? "\r\n" : texte);
    }

    // /q [plan [subgroup [setting]]]: without a plan, the active one.
    ReponseOutil lister(const std::vector<std::string>& a, bool avecCaches) {
        auto* p = plan(a.empty() ? "scheme_current" : a[0]);
        if (!p) return refus(planIntrouvable);
        const SousGroupeAlim* sous = a.size() > 1 ? sousGroupeAlim(a[1]) : nullptr;
        if (a.size() > 1 && !sous) return refus(planIntrouvable);
        const ParametreAlim* seul = a.size() > 2 ? parametreAlim(*sous, a[2]) : nullptr;
        if (a.size() > 2 && (!seul || !valeursDe(*p, *seul))) return refus(planIntrouvable);
        std::string texte = entetePlan(*p);
        for (const auto& s : sousGroupesAlim()) {
            if (!sous || sous == &s) texte += listerSousGroupe(*p, s, seul, avecCaches);
        }
        return {texte, 0};
    }

    static std::optional<std::uint32_t> decimal(const std::string& texte) {
        std::uint32_t valeur = 0;
        const auto fin = texte.data() + texte.size();
        const auto [reste, erreur] = std::from_chars(texte.data(), fin, valeur);
        if (texte.empty() || erreur != std::errc{} || reste != fin) return std::nullopt;
        return valeur;
    }

    ReponseOutil ecrire(const std::vector<std::string>& a, const char* alimentation) {
        const auto c = cible(a);
        if (!c) return refus(planIntrouvable);
        const auto valeur = decimal(a[3]);
        if (!valeur || !valeurPossible(*c->parametre, *valeur)) return refus(invalide);
        (*c->valeurs)[alimentation] = *valeur;
        return {};
    }

    ReponseOutil hiberner(const std::string& etat) {
        const bool active = memeNom(etat, "on");
        if (!active && !memeNom(etat, "off")) return refus(invalide);
        if (effets_.registre &&
            effets_.registre->ecrire(Racine::HKLM, "SYSTEM\\CurrentControlSet\\Control\\Power",
                                     "HibernateEnabled", typeDword, Octets{active, 0, 0, 0})) {
            return refus("An unexpected error condition has occurred.\r\n");
        }
        pc_["hibernation"] = active;
        return {};
    }

    json& pc_;
    const EffetsOutil& effets_;
};

// "/Q", "-q" and "/query" all name the same command.
std::optional<std::string> commande(const std::string& argument) {
    if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-')) return std::nullopt;
    std::string nom;
    for (char c : argument.substr(1)) {
        nom += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return nom;
}
}  // namespace

ReponseOutil powercfgSimule(json& etat, const std::vector<std::string>& arguments,
                            const EffetsOutil& effets) {
    const auto nom = arguments.empty() ? std::nullopt : commande(arguments[0]);
    if (!nom) return refus(invalide);
    const std::vector<std::string> suite(arguments.begin() + 1, arguments.end());
    return Powercfg(etat, effets).executer(*nom, suite);
}
