#include "powershell_simule.h"

#include "core/motif.h"
#include "core/texte.h"
#include "page_oem.h"
#include "paquets_simule.h"
#include "restauration_simulee.h"
#include "scripts_powershell.h"

#include <algorithm>
#include <array>

namespace {
// powershell.exe parameters followed by a value, with the short forms it accepts.
constexpr std::array<std::string_view, 14> parametresAValeur{
    "executionpolicy", "ep", "ex", "exec",        "windowstyle", "w",       "win",
    "outputformat",    "o",  "of", "inputformat", "if",          "version", "v"};
constexpr std::array<std::string_view, 3> parametresCommande{"command", "c", "com"};

template <std::size_t N>
bool parmi(const std::array<std::string_view, N>& noms, const std::string& nom) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// What `ps` puts in front of every script, silence and the output's encoding; the
// recognisers see the script itself.
std::string sansPrefixeSilencieux(const std::string& script) {
    static const Motif prefixe(
        R"(\A\s*\$ErrorActionPreference\s*=\s*'SilentlyContinue'\s*(;|\r?\n)\s*)",
        Motif::casseIgnoree);
    static const Motif encodage(
        R"(\A\s*\[Console\]::OutputEncoding\s*=\s*\[(System\.)?Text\.Encoding\]::UTF8\s*(;|\r?\n)\s*)",
        Motif::casseIgnoree);
    const std::string sansSilence = prefixe.remplacer(script, "", true).value_or(script);
    return encodage.remplacer(sansSilence, "", true).value_or(sansSilence);
}

// PowerShell writes to a pipe in the console's code page unless the script says UTF-8.
bool sortieEnUtf8(const std::vector<std::string>& arguments) {
    static const Motif utf8(
        R"(\[Console\]::OutputEncoding\s*=\s*\[(System\.)?Text\.Encoding\]::UTF8)",
        Motif::casseIgnoree);
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& a) { return utf8.trouve(a).value_or(false); });
}

std::string joindre(std::vector<std::string>::const_iterator debut,
                    std::vector<std::string>::const_iterator fin) {
    std::string texte;
    for (auto it = debut; it != fin; ++it) texte += (it == debut ? "" : " ") + *it;
    return texte;
}

ReponseOutil reponseDuFixture(const json& reponse) {
    if (reponse.is_string()) return {reponse.get<std::string>(), 0};
    if (!reponse.is_object()) return {};
    return {reponse.value("sortie", std::string()), reponse.value("code", std::uint32_t{0}),
            reponse.value("attente_ms", std::uint32_t{0})};
}
}  // namespace

std::optional<std::string> scriptPowershell(const std::vector<std::string>& arguments) {
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        const bool parametre = !it->empty() && (it->front() == '-' || it->front() == '/');
        if (!parametre) return sansPrefixeSilencieux(joindre(it, arguments.end()));
        const auto nom = minuscules(std::string_view(*it).substr(1));
        // Everything after -Command is the script, as PowerShell joins it.
        if (parmi(parametresCommande, nom)) {
            return sansPrefixeSilencieux(joindre(it + 1, arguments.end()));
        }
        if (parmi(parametresAValeur, nom) && it + 1 != arguments.end()) ++it;
    }
    return std::nullopt;
}

std::chrono::milliseconds suspensionPowershell(const json& etat,
                                               const std::vector<std::string>& arguments) {
    const auto id = reconnaitreScript(scriptPowershell(arguments).value_or(""));
    const auto outils = etat.find("outils");
    if (!id || outils == etat.end() || !outils->contains("powershell")) return {};
    const auto& outil = (*outils)["powershell"];
    const auto suspendus = outil.find("suspendus");
    if (suspendus == outil.end() || !suspendus->is_object()) return {};
    const auto duree = suspendus->find(*id);
    if (duree == suspendus->end() || !duree->is_number_integer()) return {};
    return std::chrono::milliseconds(std::max<std::int64_t>(0, *duree));
}

namespace {
ReponseOutil repondre(json& etat, const std::vector<std::string>& arguments,
                      const EffetsOutil& effets) {
    auto& outil = etat["outils"]["powershell"];
    const auto script = scriptPowershell(arguments).value_or("");
    const auto id = reconnaitreScript(script);
    if (!id) {
        outil["inconnus"].push_back(script);
        return {};
    }
    const auto reponses = outil.find("reponses");
    if (reponses != outil.end() && reponses->is_object() && reponses->contains(*id)) {
        return reponseDuFixture((*reponses)[*id]);
    }
    if (*id == "point-restauration-creation") return creerPointSimule(etat, effets);
    if (*id == "points-restauration") return listerPointsSimule(etat);
    if (*id == "point-restauration-retour") return restaurerPointSimule(etat, script);
    // Nothing is printed on success, nor when no package matches.
    if (*id == "widgets-retrait") retirerPaquets(etat, "*WebExperience*");
    return {};
}
}  // namespace

ReponseOutil powershellSimule(json& etat, const std::vector<std::string>& arguments,
                              const EffetsOutil& effets) {
    auto reponse = repondre(etat, arguments, effets);
    if (!sortieEnUtf8(arguments)) reponse.sortie = enPageOem(reponse.sortie);
    return reponse;
}
