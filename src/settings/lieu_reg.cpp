#include "settings/lieu_reg.h"

#include "core/texte.h"

#include <algorithm>

namespace {
std::vector<std::string> segments(const std::string& chemin) {
    if (chemin.empty()) return {};
    return separer(chemin, '\\');
}

bool memeSegment(const std::string& segment, const std::string& motif) {
    return !segment.empty() && (motif == "*" || egalSansCasse(segment, motif));
}

// Segment by segment, each one present: no empty name, no path above or beside.
bool correspond(const std::vector<std::string>& chemin, const std::vector<std::string>& motif) {
    return chemin.size() == motif.size() &&
           std::equal(chemin.begin(), chemin.end(), motif.begin(), memeSegment);
}

bool formeAdmise(const RegValue& v, formeValeur forme) {
    if (!v.Exists) return true;
    if (forme == formeValeur::dword) return v.Type == 4 && v.Data.size() == 4;
    constexpr std::uint32_t texte = 1, binaire = 3, nombre32 = 4, nombre64 = 11;
    return v.Type == texte || v.Type == binaire || v.Type == nombre32 || v.Type == nombre64;
}

// The created key is the value's key or one above it, never `Existante` or higher.
bool cleCreeeAdmise(const std::vector<std::string>& chemin, const std::string& creee,
                    std::size_t existants) {
    if (creee.empty()) return true;
    const auto cle = segments(creee);
    return cle.size() > existants && cle.size() <= chemin.size() &&
           std::equal(
               cle.begin(), cle.end(), chemin.begin(),
               [](const std::string& a, const std::string& b) { return egalSansCasse(a, b); });
}
}  // namespace

lieuReg lieuFixe(const std::string& root, const std::string& path, const std::string& name) {
    return {root, "", path, {name}};
}

bool dansLieu(const sauvegardeReg& s, const lieuReg& lieu) {
    auto motif = segments(lieu.Existante);
    const auto existants = motif.size();
    for (auto& suite : segments(lieu.Suite)) motif.push_back(std::move(suite));
    const auto chemin = segments(s.Path);
    const bool nomConnu = std::any_of(lieu.Noms.begin(), lieu.Noms.end(),
                                      [&](const auto& nom) { return egalSansCasse(s.Name, nom); });
    return s.Root == lieu.Root && nomConnu && correspond(chemin, motif) &&
           cleCreeeAdmise(chemin, s.CleCreee, existants) && formeAdmise(s.Valeur, lieu.Forme);
}

bool dansLieux(const sauvegardeReg& s, const std::vector<lieuReg>& lieux) {
    return std::any_of(lieux.begin(), lieux.end(),
                       [&](const lieuReg& lieu) { return dansLieu(s, lieu); });
}
