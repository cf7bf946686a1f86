// The presence pipe's frames from a peer that sends anything in pieces of any size: each
// frame read takes exactly its header and payload, a header announcing more than the bound
// is refused with nothing more taken, no read asks for more than a small piece, and any text
// written as a frame reads back as one frame.
#include "programme/trame_discord.h"
#include "propriete.h"

#include <algorithm>
#include <cstdint>

namespace {
class TubeMemoire : public Tube {
  public:
    TubeMemoire(std::string_view octets, std::size_t morceau)
        : octets_(octets), morceau_(morceau) {}
    Statut ecrire(std::string_view octets, std::uint32_t) override {
        ecrits += octets;
        return {};
    }
    Resultat<std::size_t> lire(char* tampon, std::size_t taille, std::uint32_t) override {
        exiger(taille >= 1 && taille <= 4096, "une lecture demande un petit morceau");
        if (octets_.empty()) return Erreur{"fermé"};
        const auto n = std::min({taille, morceau_, octets_.size()});
        std::copy_n(octets_.begin(), n, tampon);
        octets_.remove_prefix(n);
        return n;
    }
    std::size_t reste() const { return octets_.size(); }
    std::string ecrits;

  private:
    std::string_view octets_;
    std::size_t morceau_;
};

std::uint32_t longueurAnnoncee(std::string_view octets) {
    std::uint32_t m = 0;
    for (int i = 7; i >= 4; --i)
        m = (m << 8) | static_cast<unsigned char>(octets[static_cast<std::size_t>(i)]);
    return m;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille == 0) return 0;
    const std::string_view tout(reinterpret_cast<const char*>(donnees), taille);
    const std::size_t morceau = static_cast<unsigned char>(tout[0]) % 16 + 1;
    const auto octets = tout.substr(1);
    TubeMemoire tube(octets, morceau);
    for (;;) {
        const auto avant = octets.size() - tube.reste();
        const auto restant = octets.substr(avant);
        const auto statut = lireTrame(tube, 1000);
        const auto pris = octets.size() - tube.reste() - avant;
        if (statut) {
            if (restant.size() >= 8 && longueurAnnoncee(restant) > longueurTrameMax) {
                exiger(pris == 8, "un en-tête trop long arrête la lecture après lui");
            }
            break;
        }
        exiger(restant.size() >= 8, "une trame a son en-tête");
        exiger(pris == 8 + std::size_t{longueurAnnoncee(restant)},
               "une trame prend juste sa longueur");
    }

    TubeMemoire ecriture({}, 1);
    exiger(!ecrireTrame(ecriture, 1, {{"texte", std::string(octets)}}), "l'écriture passe");
    TubeMemoire relecture(ecriture.ecrits, 4096);
    exiger(longueurAnnoncee(ecriture.ecrits) == ecriture.ecrits.size() - 8,
           "l'en-tête annonce la charge");
    if (ecriture.ecrits.size() - 8 <= longueurTrameMax) {
        exiger(!lireTrame(relecture, 1000) && relecture.reste() == 0, "une trame écrite se relit");
    }
    return 0;
}
