#include "screens/applications.h"

#include "core/texte.h"
#include "interface/cache_defilement.h"
#include "interface/champs.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/palette.h"
#include "interface/ui.h"
#include "interface/unites.h"
#include "plateforme/plateforme.h"
#include "programme/applications.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {
using palette::accent;
using palette::blanc;
using palette::pale;
using palette::terne;
constexpr float hauteurRangee = 72;
constexpr float pasLigneApp = 80;

void ouvrirRecherche() {
    applications.recherche = true;
    redessiner();
    plateforme().fenetre->focaliserChamp(champsUI.applications);
}

void fermerRecherche() {
    applications.recherche = false;
    auto& f = *plateforme().fenetre;
    f.ecrireChamp(champsUI.applications, "");
    f.prendreFocus();
    remonterPage(numeroPage::applications);
    redessiner();
}

void loupe(dessin& d, float x, std::function<void()> action, float alphaRepos) {
    const float h = zoneClic("appsLoupe", std::move(action), x, 56, 44, 44);
    d.arrondi(alpha(0xFFFFFF, alphaRepos + (alphaRepos > 0 ? 14 : 10) * h), x, 56, 44, 44, 11);
    d.icone(0xE721, blanc, x, 56, 44, 44, 18);
}

void recherche(dessin& d) {
    if (!applications.recherche) {
        loupe(d, 1244, ouvrirRecherche, 10);
        return;
    }
    d.arrondi(0xFF201B2C, 958, 56, 330, 44, 11);
    d.contour(0xAAA78BFA, 958.5F, 56.5F, 329, 43, 11, 1);
    placerChamp(champsUI.applications, 974, 66, 298, 24);
    loupe(d, 906, fermerRecherche, 0);
}

std::string texteRecherche() {
    if (!applications.recherche) return {};
    return minusculesLatines(rogner(plateforme().fenetre->texteChamp(champsUI.applications)));
}

bool garder(const appInstallee& app, const std::string& cherche) {
    return cherche.empty() ||
           minusculesLatines(app.Nom + " " + app.Editeur).find(cherche) != std::string::npos;
}

std::string detail(const appInstallee& app) {
    std::vector<std::string> parties;
    if (!app.Editeur.empty()) parties.push_back(app.Editeur);
    if (!app.Version.empty()) parties.push_back("v" + app.Version);
    if (app.Taille > 0) parties.push_back(taille(static_cast<std::uint64_t>(app.Taille)));
    const auto& j = app.Date;
    if (j.size() == 8 &&
        std::all_of(j.begin(), j.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        parties.push_back(tr("installé le ") + j.substr(6, 2) + "/" + j.substr(4, 2) + "/" +
                          j.substr(0, 4));
    }
    std::string texte;
    for (const auto& p : parties) texte += (texte.empty() ? "" : "  ·  ") + p;
    return texte;
}

void rangee(dessin& d, const appInstallee& app, float y) {
    d.arrondi(0xFF16121F, 116, y, 1172, hauteurRangee, 14);
    d.contour(0x10FFFFFF, 116.5F, y + 0.5F, 1171, hauteurRangee - 1, 14, 1);
    d.arrondi(0xFF2A2338, 136, y + 14, 44, 44, 10);
    d.texteTel(majuscules(premierCaractere(app.Nom)), 2, accent, 1, 136, y + 14, 44, 44, 18);
    d.texteTel(app.Nom, 2, blanc, 0, 196, y + 12, 860, 24, 15);
    d.texteTel(detail(app), 0, pale, 0, 196, y + 38, 860, 22, 12);
    bouton(
        d, "desinst:" + app.Nom + app.Version, "Désinstaller", 0xE74D, boutonSecondaire,
        [app] { desinstallerApp(app); }, 1108, y + 16, 160, 40);
}

float noteExport(dessin& d, float y) {
    if (applications.dernierExport.empty()) return y;
    d.arrondi(0xFF16121F, 116, y, 1172, 44, 12);
    d.icone(0xE946, accent, 128, y, 36, 44, 15);
    d.texte(tr("Clés de registre supprimées sauvegardées dans ") + applications.dernierExport, 0,
            pale, 0, 168, y + 11, 1100, 22, 13);
    return y + 54;
}
}  // namespace

void pageApplications(dessin& d) {
    if (!applications.charge) chargerApps();
    entete(d, applications.charge
                  ? formater(tr("APPLICATIONS (%d)"), {static_cast<int>(applications.apps.size())})
                  : std::string("Applications"));
    recherche(d);
    float y = noteExport(d, debutDefilement(d));
    if (!applications.charge) {
        d.texte("Recherche de tes applications…", 0, terne, 1, 116, y + 40, 1172, 30, 14);
        finDefilement(d, y + 110);
        return;
    }
    const auto cherche = texteRecherche();
    bool aucune = true;
    for (const auto& app : applications.apps) {
        if (!garder(app, cherche)) continue;
        aucune = false;
        if (!horsVue(y, hauteurRangee)) {
            rangee(d, app, y);
        }
        y += pasLigneApp;
    }
    if (aucune) {
        d.texte("Aucune application trouvée.", 0, terne, 1, 116, y + 40, 1172, 30, 14);
        y += 110;
    }
    finDefilement(d, y);
}
