#include "programme/trame_discord.h"

#include <array>
#include <chrono>

namespace {
constexpr std::size_t tailleEntete = 8;
// Discarding goes through this much at a time, whatever the header says.
constexpr std::size_t tailleRebut = 4096;

using Echeance = std::chrono::steady_clock::time_point;

void ajouterMot(std::string& trame, std::uint32_t mot) {
    for (int decalage = 0; decalage < 32; decalage += 8) {
        trame.push_back(static_cast<char>((mot >> decalage) & 0xFF));
    }
}

std::uint32_t motLu(const char* octets) {
    std::uint32_t mot = 0;
    for (int i = 3; i >= 0; --i) mot = (mot << 8) | static_cast<unsigned char>(octets[i]);
    return mot;
}

Erreur silence() { return Erreur{"Discord ne répond plus"}; }

// Exactly `n` bytes before the deadline.
Statut lireExactement(Tube& tube, char* tampon, std::size_t n, Echeance echeance) {
    using namespace std::chrono;
    for (std::size_t lus = 0; lus < n;) {
        const auto reste = duration_cast<milliseconds>(echeance - steady_clock::now()).count();
        if (reste <= 0) return silence();
        auto venus = tube.lire(tampon + lus, n - lus, static_cast<std::uint32_t>(reste));
        if (!venus) return venus.erreur();
        lus += *venus;
    }
    return {};
}
}  // namespace

Statut ecrireTrame(Tube& tube, std::uint32_t opcode, const nlohmann::json& valeur) {
    std::string charge;
    try {
        charge = valeur.dump();
    } catch (const nlohmann::json::exception&) {
        charge.clear();
    }
    std::string trame;
    trame.reserve(tailleEntete + charge.size());
    ajouterMot(trame, opcode);
    ajouterMot(trame, static_cast<std::uint32_t>(charge.size()));
    trame += charge;
    return tube.ecrire(trame, delaiTrameMs);
}

Statut lireTrame(Tube& tube, std::uint32_t delaiMs) {
    const auto echeance = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    std::array<char, tailleEntete> entete{};
    if (auto erreur = lireExactement(tube, entete.data(), entete.size(), echeance)) return erreur;
    auto reste = motLu(entete.data() + 4);
    if (reste > longueurTrameMax) return echec("réponse de Discord trop longue");
    std::array<char, tailleRebut> rebut{};
    while (reste > 0) {
        const auto morceau = std::min<std::size_t>(reste, rebut.size());
        if (auto erreur = lireExactement(tube, rebut.data(), morceau, echeance)) return erreur;
        reste -= static_cast<std::uint32_t>(morceau);
    }
    return {};
}
