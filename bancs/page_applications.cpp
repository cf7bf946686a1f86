// The applications page with 300 uninstall entries in the registry: the time to list them
// (the three uninstall keys and the Store's PowerShell), and the time of one full frame at
// the top of the page and at its middle, through GDI+ at the window's size. Prints figures;
// asserts nothing.
#include "core/donnees.h"
#include "core/win32.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/ui.h"
#include "mesure_image.h"
#include "pc_du_banc.h"
#include "plateforme/windows/poignee.h"
#include "programme/applications.h"
#include "settings/registre.h"
#include "tools/desinstallation.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {
constexpr int nombreApps = 300;
constexpr int listes = 5;
constexpr int images = 30;
constexpr int pageApps = 5;
constexpr const char* racineBanc = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

std::string cleBanc(int i) {
    return std::string(racineBanc) + "\\BancVellumtide" + std::to_string(i);
}

void planterEntrees() {
    for (int i = 0; i < nombreApps; ++i) {
        const auto cle = cleBanc(i);
        const auto texte = [&](const char* nom, const std::string& valeur) {
            regWrite("HKCU", cle, nom, 1, sz(valeur));
        };
        texte("DisplayName", "Application " + std::to_string(1000 + i));
        texte("Publisher", "Éditeur " + std::to_string(i % 40));
        texte("DisplayVersion", std::to_string(1 + i % 9) + ".0." + std::to_string(i));
        texte("InstallDate", "20250" + std::to_string(1 + i % 9) + "15");
        texte("UninstallString", "C:\\Apps\\a" + std::to_string(i) + "\\unins000.exe");
        const auto taille = dw("HKCU", cle, "EstimatedSize", 1024U * static_cast<unsigned>(i + 1));
        regWrite(taille.Root, taille.Path, taille.Name, taille.Type, taille.Data);
    }
}

double msDepuis(std::chrono::steady_clock::time_point debut) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
        .count();
}

}  // namespace

int main() {
    if (!demarrerBancPage("page des applications")) return 1;
    planterEntrees();

    double meilleur = 1e9;
    double registre = 1e9;
    std::vector<appInstallee> apps;
    for (int i = 0; i < listes; ++i) {
        auto debut = std::chrono::steady_clock::now();
        apps = listerApps();
        meilleur = std::min(meilleur, msDepuis(debut));
        debut = std::chrono::steady_clock::now();
        static_cast<void>(entreesDesinstallation());
        registre = std::min(registre, msDepuis(debut));
    }
    applications.apps = apps;
    applications.charge = true;
    applications.chargementLance = true;
    ui.pageCourante = pageApps;

    const ContexteEcran ecran(GetDC(nullptr));
    echelle = 1.0F;
    TamponsPeinture tampons;
    if (!tampons.preparer(ecran.get(), px(1320), px(840))) return 1;
    tampons.composer();
    const double haut = medianeImageMs(tampons, images);
    const float milieu = 80.0F * static_cast<float>(apps.size()) / 2;
    ui.defilCible[pageApps] = milieu;
    ui.valeursAnim[cleDefil(pageApps)] = milieu;
    tampons.composer();
    const double auMilieu = medianeImageMs(tampons, images);
    std::printf(
        "[ chiffres ] page des applications, %zu applications listées (dont %d plantées) "
        "en %.1f ms (meilleur de %d), dont %.1f ms pour les clés de désinstallation ; image %dx%d "
        ": %.2f ms médiane en haut, %.2f ms "
        "au milieu (%d images)\n",
        apps.size(), nombreApps, meilleur, listes, registre, px(1320), px(840), haut, auMilieu,
        images);
    for (int i = 0; i < nombreApps; ++i) supprimerCleArbre("HKCU", cleBanc(i));
    installerPlateforme({});
    return 0;
}
