#include "core/adresse_serveur.h"

#include <algorithm>
#include <charconv>

namespace {
// A literal address of 127.0.0.0/8: a name could be made to resolve anywhere later.
bool bouclage(const std::string& hote) {
    int parties = 0;
    int premiere = -1;
    for (std::size_t debut = 0; debut <= hote.size(); ++parties) {
        const auto fin = std::min(hote.find('.', debut), hote.size());
        int valeur = 0;
        const auto [ou, erreur] = std::from_chars(hote.data() + debut, hote.data() + fin, valeur);
        if (erreur != std::errc{} || ou != hote.data() + fin || fin - debut > 3 || valeur > 255) {
            return false;
        }
        if (premiere < 0) premiere = valeur;
        debut = fin + 1;
    }
    return parties == 4 && premiere == 127;
}
}  // namespace

std::optional<RequeteHttp> adresseServeur(const std::string& adresse) {
    RequeteHttp base;
    std::string reste;
    if (adresse.starts_with("https://")) {
        reste = adresse.substr(8);
    } else if (adresse.starts_with("http://")) {
        base.securise = false;
        base.port = 80;
        reste = adresse.substr(7);
    } else {
        return std::nullopt;
    }
    const auto barre = reste.find('/');
    const auto hotePort = reste.substr(0, barre);
    base.chemin = barre == std::string::npos ? "" : reste.substr(barre);
    while (base.chemin.ends_with('/')) base.chemin.pop_back();
    const auto deuxPoints = hotePort.find(':');
    base.hote = hotePort.substr(0, deuxPoints);
    if (deuxPoints != std::string::npos) {
        const auto port = hotePort.substr(deuxPoints + 1);
        const auto fin = port.data() + port.size();
        const auto [ou, erreur] = std::from_chars(port.data(), fin, base.port);
        if (erreur != std::errc{} || ou != fin || base.port == 0) return std::nullopt;
    }
    if (base.hote.empty() || base.hote.find_first_of("@?#") != std::string::npos) {
        return std::nullopt;
    }
    if (!base.securise && !bouclage(base.hote)) return std::nullopt;
    return base;
}
