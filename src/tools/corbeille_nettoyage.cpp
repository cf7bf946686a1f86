#include "tools/corbeille_nettoyage.h"

#include "plateforme/plateforme.h"

#include <algorithm>

resultatAnalyse traiterCorbeille(bool vider) {
    auto& shell = *plateforme().shell;
    const auto avant = shell.corbeille();
    if (!avant) return {};
    if (!vider) return {static_cast<int>(avant->elements), avant->octets};
    if (shell.viderCorbeille()) return {};
    const auto apres = shell.corbeille();
    if (!apres) return {};
    return {static_cast<int>(std::max<std::int64_t>(0, avant->elements - apres->elements)),
            std::max<std::int64_t>(0, avant->octets - apres->octets)};
}
