#include "programme/reseau.h"

#include "core/texte.h"
#include "interface/champs.h"
#include "interface/pages.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"
#include "tools/dns.h"

std::vector<ResultatPing> resultatsPing;

namespace {
// Past any page's end: the scroll logic clamps it to the bottom.
constexpr float basDePage = 5000;
}  // namespace

void lancerPing() {
    const std::string hote = rogner(plateforme().fenetre->texteChamp(champsUI.serveur));
    if (!hote.empty() && !hoteValide(hote)) {
        toast("Adresse invalide.", true);
        return;
    }
    tache("Test de ping en cours", [hote]() -> etapeResultat {
        auto resultats = testerPing(hote);
        return [resultats = std::move(resultats)]() mutable {
            resultatsPing = std::move(resultats);
            ui.defilCible[numeroPage::optimisations] = basDePage;
            redessiner();
        };
    });
}

void viderDNS() {
    tache("Vidage du cache DNS", []() -> etapeResultat {
        const bool reussi = !viderCacheDNS();
        return [reussi] {
            if (reussi) {
                toast("Cache DNS vidé.", false);
            } else {
                toast("Impossible de vider le cache DNS.", true);
            }
        };
    });
}
