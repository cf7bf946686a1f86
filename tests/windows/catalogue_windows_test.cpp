// The catalogue's registry and power settings applied twice and undone under Wine, through
// the real backend and the powercfg stand-in: `reg export` of the hives is the same after.
#include "contrats/difference.h"
#include "core/donnees.h"
#include "core/win32.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/utf16.h"
#include "settings/catalogue.h"
#include "settings/reglage_protege.h"
#include "settings/reglage_widgets.h"
#include "soutien.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
// reg.exe writes UTF-16 with a byte-order mark.
std::string lireExport(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(fichier), {}};
    std::wstring texte(octets.size() / 2, L'\0');
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = static_cast<wchar_t>(static_cast<unsigned char>(octets[2 * i]) |
                                        static_cast<unsigned char>(octets[2 * i + 1]) << 8);
    }
    return depuisUtf16(texte);
}

std::string exporterRuches(const DossierTemporaire& dossier) {
    std::string texte;
    for (const char* ruche : {"HKLM\\SOFTWARE", "HKLM\\SYSTEM", "HKCU"}) {
        const auto fichier = dossier.cheminUtf8() + "\\export.reg";
        const auto sortie = lancer("reg", {"export", ruche, fichier, "/y"});
        EXPECT_FALSE(sortie.erreur) << ruche << " : " << sortie.sortie;
        texte += lireExport(fichier);
    }
    return texte;
}

std::string etatOutils() {
    std::ifstream fichier(std::getenv("VELLUMTIDE_SIMU"), std::ios::binary);
    return nlohmann::ordered_json::parse(fichier, nullptr, false)["outils"].dump(2);
}

bool nonDisponible(const Erreur& e) {
    return e.texte == "non disponible sur ce PC" || e.texte == "paramètre non disponible sur ce PC";
}
}  // namespace

TEST(CatalogueWindows, AllerRetourIdentiqueAuRegExport) {
    const char* etat = std::getenv("VELLUMTIDE_SIMU");
    if (!etat || !*etat) GTEST_SKIP() << "préfixe non préparé par scripts/prefixe.sh";
    installerPlateforme(plateformeWindows());
    DossierTemporaire dossier(L"catalogue-wine");
    ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", dossier.chemin().c_str()));
    chargerDonnees();
    const auto avant = exporterRuches(dossier) + etatOutils();

    int faits = 0;
    int indisponibles = 0;
    for (const auto& r : catalogue()) {
        const auto id = r->Info().ID;
        if (dynamic_cast<reglageWidgets*>(r.get())) continue;
        confirmerReglage(id);
        if (const auto e = r->Appliquer()) {
            EXPECT_TRUE(nonDisponible(*e)) << id << " : " << e->texte;
            ++indisponibles;
            continue;
        }
        const auto encore = r->Appliquer();
        EXPECT_FALSE(encore) << id << " : " << encore->texte;
        EXPECT_TRUE(r->EstActif()) << id;
        const auto annule = r->Annuler();
        EXPECT_FALSE(annule) << id << " : " << annule->texte;
        EXPECT_FALSE(aSauvegarde(id)) << id;
        ++faits;
    }
    std::printf("[ chiffres ] %d réglages appliqués et annulés, %d non disponibles sous Wine\n",
                faits, indisponibles);
    EXPECT_EQ(difference(avant, exporterRuches(dossier) + etatOutils()), "");
    installerPlateforme({});
}
