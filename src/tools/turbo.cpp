#include "tools/turbo.h"

#include "plateforme/plateforme.h"

namespace {
constexpr std::int64_t octetsParPage = 4096;
}  // namespace

bool activerPrivilege() { return plateforme().systeme->activerPrivilegeMemoire(); }

std::int64_t memoireEnVeille() {
    if (!activerPrivilege()) return 0;
    const auto listes = plateforme().systeme->listesMemoire();
    if (!listes) return 0;
    std::uint64_t pages = 0;
    for (std::size_t i = 0; i < nombreListesVeille; ++i)
        pages += (*listes)[premiereListeVeille + i];
    return static_cast<std::int64_t>(pages) * octetsParPage;
}

Resultat<std::int64_t> purgerMemoire() {
    if (!activerPrivilege()) return Erreur{"droits insuffisants pour libérer la mémoire"};
    const auto avant = memoireEnVeille();
    if (!plateforme().systeme->purgerListeVeille()) {
        return Erreur{"Windows a refusé de libérer la mémoire"};
    }
    const auto apres = memoireEnVeille();
    return apres > avant ? std::int64_t{0} : avant - apres;
}
