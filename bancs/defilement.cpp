// What the scroll cache and the frozen page save, through GDI+ at the window's size on the
// PC it runs on: every page's full frame at scale 1.0 and 1.5; on the scrollable pages the
// cache's build, a scroll frame against that page's full frame, and the cache's memory at
// 2.0; the frames over the frozen page (menu slide, busy spinner, toast, dialog fade) at
// 1.5; the games page with 100 tiles and the applications page with 300 rows against the
// same pages with 10. Prints figures; asserts nothing.
#include "games/recherchejeux.h"
#include "interface/cache_defilement.h"
#include "interface/dessin.h"
#include "interface/modale.h"
#include "interface/pages.h"
#include "interface/toast.h"
#include "mesure_image.h"
#include "programme/applications.h"
#include "programme/jeux.h"
#include "screens/optimisations.h"
#include "settings/catalogue.h"
#include "settings/reglages.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {
constexpr int imagesMesurees = 20;

struct PageMesuree {
    const char* nom;
    int numero;
};

constexpr PageMesuree pagesMesurees[] = {
    {"accueil", numeroPage::accueil},        {"diagnostic", numeroPage::diagnostic},
    {"jeux (100 tuiles)", numeroPage::jeux}, {"optimisations", numeroPage::optimisations},
    {"overclock", numeroPage::overclock},    {"applications (300)", numeroPage::applications},
    {"nettoyage", numeroPage::nettoyage},    {"démarrage", numeroPage::demarrage},
    {"outils", numeroPage::outils},
};

// Tiles without covers and rows of made-up applications, so that only their number counts.
void remplirListes(int jeux, int apps) {
    jeuxAffiches = {};
    for (int i = 0; i < jeux; ++i) {
        jeuxAffiches.jeux.push_back({"Jeu " + std::to_string(i), "C:\\Jeux\\j.exe", true, 0});
    }
    jeuxAffiches.etats.resize(jeuxAffiches.jeux.size());
    jeuxAffiches.charge = true;
    jeuxAffiches.chargementLance = true;
    applications = {};
    for (int i = 0; i < apps; ++i) {
        appInstallee app;
        app.Nom = "Application " + std::to_string(i);
        app.Editeur = "Éditeur";
        app.Version = "1.0";
        app.Taille = 1000000LL * i;
        app.Date = "20260101";
        applications.apps.push_back(app);
    }
    applications.charge = true;
    applications.chargementLance = true;
}

void allerSur(int page) {
    reinitialiserUI();
    ui.pageCourante = page;
    optimisations = {};
}

// Settled: every animation at its end.
void reposer(TamponsPeinture& tampons) {
    for (int i = 0; i < 60; ++i) tampons.composerComplet();
}

double pleineMs(TamponsPeinture& tampons, int page) {
    allerSur(page);
    reposer(tampons);
    return medianeImageMs(tampons, imagesMesurees);
}

void mesurerPages(TamponsPeinture& tampons) {
    for (const PageMesuree& p : pagesMesurees) {
        std::printf(
            "[ chiffres ] défilement, échelle %.1f, image complète de la page %s : %.2f ms\n",
            static_cast<double>(echelle), p.nom, pleineMs(tampons, p.numero));
    }
}

// The scrollable pages: the cache's build, then the frames of a wheel scroll down the page
// (two notches every 12 frames of 16 ms), as the window would draw them.
void mesurerDefilement(TamponsPeinture& tampons) {
    for (const PageMesuree& p : pagesMesurees) {
        allerSur(p.numero);
        reposer(tampons);
        if (ui.defilMax[p.numero] <= 0) continue;
        const double pleine = medianeImageMs(tampons, imagesMesurees);
        const double construction =
            medianeMs([&tampons] { construireCache(tampons); }, imagesMesurees / 4);
        std::vector<double> ms;
        int bandes = 0;
        for (int i = 0; i < 120; ++i) {
            if (i % 12 == 0) {
                ui.defilCible[p.numero] =
                    std::min(ui.defilCible[p.numero] + 240, ui.defilMax[p.numero]);
            }
            const int debut = ui.cache.debut;
            ui.dureeImage = 0.016F;
            ms.push_back(medianeMs([&tampons] { peindreDefil(tampons); }, 1));
            if (ui.cache.debut != debut) ++bandes;
        }
        std::sort(ms.begin(), ms.end());
        std::printf(
            "[ chiffres ] défilement, échelle %.1f, page %s : construction du cache %.2f ms, "
            "image défilée %.2f ms médiane, %.2f ms au pire (%d bandes refaites en 120 images), "
            "image complète %.2f ms (médiane %.1f %%)\n",
            static_cast<double>(echelle), p.nom, construction, ms[ms.size() / 2], ms.back(), bandes,
            pleine, 100 * ms[ms.size() / 2] / pleine);
    }
}

void mesurerMemoire(TamponsPeinture& tampons) {
    for (const PageMesuree& p : pagesMesurees) {
        allerSur(p.numero);
        reposer(tampons);
        if (ui.defilMax[p.numero] <= 0 || !construireCache(tampons)) continue;
        const double mio = static_cast<double>(tampons.lignesCache()) * tampons.largeurCache() * 4 /
                           (1024.0 * 1024.0);
        std::printf(
            "[ chiffres ] défilement, échelle %.1f, cache de la page %s : %d × %d, %.1f Mio%s\n",
            static_cast<double>(echelle), p.nom, tampons.largeurCache(), tampons.lignesCache(), mio,
            ui.cache.debut > 0 || tampons.lignesCache() == plafondLignesCache(px(1320)) ? " (bande)"
                                                                                        : "");
    }
}

struct Mouvement {
    const char* nom;
    std::function<void()> lancer;
    // Run before each frame: keeps the layer moving.
    std::function<void()> entretenir;
};

void mesurerFigee(TamponsPeinture& tampons) {
    const Mouvement mouvements[] = {
        {"glissement du menu",
         [] {
             ui.menuSurvole = true;
             ui.menuCible = 1;
         },
         [] {
             ui.menuChangement = maintenant() - 0.05;
             ui.menuDepart = 0;
         }},
        {"sablier d'une tâche",
         [] {
             ui.occupe = true;
             ui.texteOccupe = "Création du point de restauration";
         },
         [] {}},
        {"toast", [] { toast("« Plan d'alimentation Performances ultimes » activé.", false); },
         [] { ui.valeursAnim["toast"] = 0.5F; }},
        {"fondu d'un dialogue",
         [] { ouvrirModale(false, "Redémarrer maintenant ?", "Texte", 0, 0, {}); },
         [] { ui.valeursAnim["modale"] = 0.5F; }},
    };
    for (const Mouvement& m : mouvements) {
        allerSur(numeroPage::outils);
        reposer(tampons);
        const double pleine = medianeImageMs(tampons, imagesMesurees);
        m.lancer();
        m.entretenir();
        tampons.composer();
        const double figee = medianeMs(
            [&] {
                m.entretenir();
                tampons.composer();
            },
            imagesMesurees);
        std::printf(
            "[ chiffres ] défilement, échelle %.1f, page Outils, %s : %.2f ms par image sur la "
            "page figée (%s), %.2f ms en image complète\n",
            static_cast<double>(echelle), m.nom, figee, ui.pageFigee ? "figée" : "non figée",
            pleine);
        ui.occupe = false;
        ui.modaleCourante.reset();
    }
    // What the dialog's fade spends on its dimming alone: a translucent fill of the window
    // through GDI+, against the blend the surface does itself.
    const auto voile = [&tampons](const std::function<void(dessin&)>& trace) {
        return medianeMs(
            [&] {
                tampons.dessiner(false, [&trace](Surface& s) {
                    dessin d(s);
                    trace(d);
                });
            },
            imagesMesurees);
    };
    const Couleur gris = alpha(0x050309, 100);
    std::printf(
        "[ chiffres ] défilement, échelle %.1f, voile translucide sur toute la fenêtre : "
        "%.2f ms par GDI+, %.2f ms mélangé par la surface\n",
        static_cast<double>(echelle),
        voile([gris](dessin& d) { d.remplir(gris, 0, 0, 1320, 840); }),
        voile([gris](dessin& d) { d.voiler(gris); }));
}

void mesurerListes(TamponsPeinture& tampons) {
    for (const auto& [nom, page] : {std::pair{"jeux", numeroPage::jeux},
                                    std::pair{"applications", numeroPage::applications}}) {
        remplirListes(10, 10);
        const double dix = pleineMs(tampons, page);
        remplirListes(100, 300);
        const double beaucoup = pleineMs(tampons, page);
        std::printf(
            "[ chiffres ] défilement, échelle %.1f, image complète de la page %s : %.2f ms avec "
            "10 entrées, %.2f ms avec %d (× %.2f)\n",
            static_cast<double>(echelle), nom, dix, beaucoup, page == numeroPage::jeux ? 100 : 300,
            beaucoup / dix);
    }
}
}  // namespace

int main() {
    if (!demarrerBancPage("défilement")) return 1;
    construireReglages(catalogue());
    infosAffichees = lireInfos();
    infosChargees = true;
    premiereRechercheDuLancement();
    remplirListes(100, 300);
    const ContexteEcran ecran(GetDC(nullptr));
    for (const float e : {1.0F, 1.5F, 2.0F}) {
        echelle = e;
        TamponsPeinture tampons;
        if (!tampons.preparer(ecran.get(), px(1320), px(840))) return 1;
        if (e < 2) mesurerPages(tampons);
        if (e == 1.0F) mesurerListes(tampons);
        remplirListes(100, 300);
        if (e == 1.5F) {
            mesurerDefilement(tampons);
            mesurerFigee(tampons);
        }
        if (e == 2.0F) mesurerMemoire(tampons);
    }
    installerPlateforme({});
    return 0;
}
