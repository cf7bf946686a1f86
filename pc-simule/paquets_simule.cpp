#include "paquets_simule.h"

#include "core/texte.h"

namespace {
// '*' only: the program's scripts use no other wildcard.
bool correspond(std::string_view nom, std::string_view motif) {
    const auto etoile = motif.find('*');
    if (etoile == std::string_view::npos) return nom == motif;
    if (!nom.starts_with(motif.substr(0, etoile))) return false;
    const auto reste = motif.substr(etoile + 1);
    for (std::size_t debut = etoile; debut <= nom.size(); ++debut) {
        if (correspond(nom.substr(debut), reste)) return true;
    }
    return false;
}

json* paquets(json& etat) {
    const auto outils = etat.find("outils");
    if (outils == etat.end() || !outils->is_object()) return nullptr;
    const auto liste = outils->find("paquets");
    return liste != outils->end() && liste->is_object() ? &*liste : nullptr;
}
}  // namespace

void retirerPaquets(json& etat, std::string_view motif) {
    auto* liste = paquets(etat);
    if (!liste) return;
    for (auto& [nom, installe] : liste->items()) {
        if (installe == true && correspond(minuscules(nom), minuscules(motif))) installe = false;
    }
}

void installerPaquet(json& etat, const std::string& nom) { etat["outils"]["paquets"][nom] = true; }

bool paquetInstalle(json& etat, const std::string& nom) {
    const auto* liste = paquets(etat);
    return liste && liste->value(nom, false);
}
