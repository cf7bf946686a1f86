// The window backend. The off-screen buffers need no display and run everywhere; the window
// itself, its edit fields and its window procedure need a display server (the end-to-end
// run provides one under Xvfb) and are skipped without it.
#include "plateforme/windows/fenetre_windows.h"
#include "attente.h"
#include "core/win32.h"
#include "diagnostics/infos_pc.h"
#include "diagnostics/systeme.h"
#include "interface/champs.h"
#include "interface/dessin.h"
#include "interface/evenements.h"
#include "interface/modale.h"
#include "interface/tache.h"
#include "interface/ui.h"
#include "plateforme/windows/fenetre_principale.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/tampons.h"
#include "plateforme/windows/utf16.h"
#include "programme/jeux.h"
#include "settings/reglages.h"
#include "windows/soutien.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {
constexpr std::uint32_t fondFenetre = 0x0B0911;

std::uint32_t rgb(const TamponDIB& tampon, int x, int y) {
    GdiFlush();
    return tampon.pixels()[y * tampon.largeur() + x] & 0xFFFFFF;
}

// Restores the process-wide scale a test changed.
class EchelleTemporaire {
  public:
    explicit EchelleTemporaire(float valeur) : avant_(echelle) { echelle = valeur; }
    ~EchelleTemporaire() { echelle = avant_; }
    EchelleTemporaire(const EchelleTemporaire&) = delete;
    EchelleTemporaire& operator=(const EchelleTemporaire&) = delete;

  private:
    float avant_;
};

struct TailleDIB {
    int largeur;
    int hauteur;
};

class TamponDIBTest : public ::testing::TestWithParam<TailleDIB> {};

// The first word of the pixels is the top-left pixel, the last one the bottom-right: the
// bitmap is top-down, 32 bits per pixel, and selected into its context.
TEST_P(TamponDIBTest, HautEnBasSurTrenteDeuxBits) {
    const auto [largeur, hauteur] = GetParam();
    ContexteEcran ecran;
    auto tampon = creerDIB(ecran.get(), largeur, hauteur);
    ASSERT_TRUE(tampon);
    EXPECT_EQ(tampon->largeur(), largeur);
    EXPECT_EQ(tampon->hauteur(), hauteur);
    DIBSECTION section{};
    ASSERT_EQ(GetObjectW(tampon->bitmap(), sizeof section, &section),
              static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBm.bmWidth, largeur);
    EXPECT_EQ(section.dsBm.bmHeight, hauteur);
    EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
    EXPECT_EQ(GetCurrentObject(tampon->contexte(), OBJ_BITMAP), tampon->bitmap());

    SetPixelV(tampon->contexte(), 0, 0, RGB(0x11, 0x22, 0x33));
    SetPixelV(tampon->contexte(), largeur - 1, hauteur - 1, RGB(0x44, 0x55, 0x66));
    EXPECT_EQ(rgb(*tampon, 0, 0), 0x112233u);
    EXPECT_EQ(rgb(*tampon, largeur - 1, hauteur - 1), 0x445566u);
}

INSTANTIATE_TEST_SUITE_P(Tailles, TamponDIBTest,
                         ::testing::Values(TailleDIB{7, 3}, TailleDIB{1320, 840},
                                           TailleDIB{1980, 1260}));

TEST(TamponDIB, AucunPourUneTailleVide) {
    ContexteEcran ecran;
    for (const auto [largeur, hauteur] : {TailleDIB{0, 10}, TailleDIB{10, 0}, TailleDIB{-4, 10}}) {
        EXPECT_FALSE(creerDIB(ecran.get(), largeur, hauteur)) << largeur << " x " << hauteur;
    }
}

// A bitmap still selected into a context cannot be deleted: it would leak at every resize.
TEST(TamponDIB, LibereBitmapEtContexte) {
    ContexteEcran ecran;
    auto tampon = creerDIB(ecran.get(), 16, 16);
    ASSERT_TRUE(tampon);
    HBITMAP bitmap = tampon->bitmap();
    HDC contexte = tampon->contexte();
    tampon.reset();
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    EXPECT_EQ(GetObjectType(contexte), 0u);
}

class TamponsPeintureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(graphiqueWindows()->initGDIPlus());
        reinitialiserUI();
        // The home page, drawn here, reads the games on a worker: no PC to read here.
        jeuxAffiches.lectureAccueil = true;
    }
    void TearDown() override {
        jeuxAffiches = {};
        reinitialiserUI();
    }
    ContexteEcran ecran_;
};

// The frame is drawn over the background, both at the world scale: at scale 2 the menu
// strip, 84 units wide, covers the first 168 pixels.
TEST_F(TamponsPeintureTest, CadreSurLeFondALEchelle) {
    EchelleTemporaire echelleDouble(2);
    TamponsPeinture tampons;
    ASSERT_TRUE(tampons.preparer(ecran_.get(), 400, 300));
    tampons.composer();
    EXPECT_EQ(rgb(tampons.arriere(), 200, 280), fondFenetre);
    EXPECT_NE(rgb(tampons.arriere(), 160, 280), fondFenetre);
}

TEST_F(TamponsPeintureTest, RefaitsSeulementQuandLaTailleChange) {
    TamponsPeinture tampons;
    ASSERT_TRUE(tampons.preparer(ecran_.get(), 200, 100));
    const TamponDIB* premier = &tampons.arriere();
    ASSERT_TRUE(tampons.preparer(ecran_.get(), 200, 100));
    EXPECT_EQ(&tampons.arriere(), premier);

    ASSERT_TRUE(tampons.preparer(ecran_.get(), 300, 120));
    tampons.composer();
    EXPECT_EQ(tampons.arriere().largeur(), 300);
    // Between the menu strip and the page, in the rows the buffer gained.
    EXPECT_EQ(rgb(tampons.arriere(), 100, 110), fondFenetre) << "the background grew too";

    EXPECT_FALSE(tampons.preparer(ecran_.get(), 0, 0)) << "a minimised window has no client area";
}

TEST_F(TamponsPeintureTest, LiberesPuisRefaitsParLaPeintureSuivante) {
    TamponsPeinture tampons;
    ASSERT_TRUE(tampons.preparer(ecran_.get(), 200, 100));
    tampons.liberer();
    EXPECT_FALSE(tampons.presents());
    ASSERT_TRUE(tampons.preparer(ecran_.get(), 200, 100));
    tampons.composer();
    EXPECT_EQ(rgb(tampons.arriere(), 100, 80), fondFenetre) << "the background is drawn again";
}

// Through GDI+, a frame that redraws only the home page's usage card over the last full frame
// is the full frame of the same figures, pixel for pixel, at the scales the window takes.
std::vector<std::uint32_t> pixelsDe(const TamponDIB& tampon) {
    GdiFlush();
    const auto n = static_cast<std::size_t>(tampon.largeur()) * tampon.hauteur();
    return {tampon.pixels(), tampon.pixels() + n};
}

// The gauges show their figures at once: both frames draw the same values.
void jaugesASaCible() {
    std::erase_if(ui.valeursAnim, [](const auto& v) { return v.first.starts_with("jauge:"); });
}

class JaugesSeulesWindows : public ::testing::TestWithParam<float> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(graphiqueWindows()->initGDIPlus());
        reinitialiserUI();
        jeuxAffiches.lectureAccueil = true;
        infosChargees = true;
        infosPC = {"AMD Ryzen 7 7800X3D", 16, "NVIDIA GeForce RTX 4070", 32ULL << 30, "Windows 11"};
        mesures = {};
        mesures.memoireTotale = 32ULL << 30;
        mesures.memoireDisponible = 20ULL << 30;
        mesures.histCPU = {12};
        mesures.histRAM = {37};
        mesures.histGPU = {4};
    }
    void TearDown() override {
        reinitialiserUI();
        jeuxAffiches = {};
        infosChargees = false;
        infosPC = {};
        mesures = {};
    }
    EchelleTemporaire echelle_{GetParam()};
    ContexteEcran ecran_;
};

TEST_P(JaugesSeulesWindows, CommeUneImageEntiere) {
    const int largeur = px(1320);
    const int hauteur = px(840);
    TamponsPeinture gardee;
    ASSERT_TRUE(gardee.preparer(ecran_.get(), largeur, hauteur));
    // Settled, as the window is after the page's first frames. Animations run by the clock,
    // and frames over the frozen page come fast: a count of frames would not do.
    gardee.composerSuivante();
    ASSERT_TRUE(attendreQue(
        [&] {
            gardee.composerSuivante();
            return !ui.animEnCours;
        },
        std::chrono::seconds(10)));
    const auto premiere = pixelsDe(gardee.arriere());

    mesures.histCPU.push_back(83);
    mesures.histRAM.push_back(61);
    mesures.histGPU.push_back(47);
    mesures.memoireDisponible = 12ULL << 30;
    seconde();
    jaugesASaCible();
    const auto region = regionSeuleAPeindre();
    ASSERT_TRUE(region);
    gardee.composerSuivante();
    const auto composee = pixelsDe(gardee.arriere());

    jaugesASaCible();
    TamponsPeinture entiere;
    ASSERT_TRUE(entiere.preparer(ecran_.get(), largeur, hauteur));
    entiere.composer();
    const auto attendue = pixelsDe(entiere.arriere());

    int differents = 0;
    int changesHors = 0;
    int changesDans = 0;
    for (int y = 0; y < hauteur; ++y) {
        for (int x = 0; x < largeur; ++x) {
            const auto i = static_cast<std::size_t>(y) * largeur + x;
            if (composee[i] != attendue[i]) ++differents;
            if (composee[i] == premiere[i]) continue;
            const bool dedans = x >= region->x && x < region->x + region->w && y >= region->y &&
                                y < region->y + region->h;
            ++(dedans ? changesDans : changesHors);
        }
    }
    EXPECT_EQ(differents, 0) << "pixels unlike the full frame";
    EXPECT_GT(changesDans, 0) << "the gauges moved";
    EXPECT_EQ(changesHors, 0);
}

INSTANTIATE_TEST_SUITE_P(Echelles, JaugesSeulesWindows, ::testing::Values(1.0F, 1.14F, 1.5F));

// The dimming blended by the processor looks as GDI+'s translucent fill of the window: at
// most one level apart on any channel, at every opacity a dialog's fade goes through.
TEST_F(TamponsPeintureTest, LeVoileEgaleLeRemplissageTranslucide) {
    TamponsPeinture tampons;
    ASSERT_TRUE(tampons.preparer(ecran_.get(), 330, 210));
    const auto image = [&tampons](const std::function<void(dessin&)>& voile) {
        tampons.composer();
        tampons.dessiner(false, [&voile](Surface& s) {
            dessin d(s);
            voile(d);
        });
        GdiFlush();
        const TamponDIB& a = tampons.arriere();
        return std::vector<std::uint32_t>(a.pixels(), a.pixels() + a.largeur() * a.hauteur());
    };
    for (const float opacite : {0.0F, 1.0F, 100.0F, 199.0F, 200.0F, 255.0F}) {
        SCOPED_TRACE(opacite);
        const Couleur c = alpha(0x050309, opacite);
        const auto gdiplus = image([c](dessin& d) { d.remplir(c, 0, 0, 1320, 840); });
        const auto voile = image([c](dessin& d) { d.voiler(c); });
        int ecart = 0;
        for (std::size_t i = 0; i < gdiplus.size(); ++i) {
            for (int decalage = 0; decalage < 24; decalage += 8) {
                const int a = static_cast<int>((gdiplus[i] >> decalage) & 0xFF);
                const int b = static_cast<int>((voile[i] >> decalage) & 0xFF);
                ecart = std::max(ecart, std::abs(a - b));
            }
        }
        EXPECT_LE(ecart, 1);
    }
}

bool affichagePresent() {
    HWND essai = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (!essai) return false;
    DestroyWindow(essai);
    return true;
}

// Screen coordinates into a message parameter, negative ones included.
LPARAM point(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// The real window, hidden, of the installed Windows bundle, at scale 1.5. Its origin is above
// and left of the screen so that every screen point the tests send is negative.
class FenetreWindowsTest : public ::testing::Test {
  protected:
    static constexpr RectPixels place{-700, -200, 1980, 1260};

    void SetUp() override {
        if (!affichagePresent()) GTEST_SKIP() << "aucun serveur d'affichage";
        reinitialiserUI();
        champsUI = {};
        auto p = plateformeWindows();
        ASSERT_TRUE(p.graphique->initGDIPlus());
        fenetre_ = static_cast<FenetreWindows*>(p.fenetre.get());
        installerPlateforme(std::move(p));
        ASSERT_TRUE(fenetre_->creer(place));
        h_ = fenetre_->fenetre();
    }
    void TearDown() override {
        installerPlateforme({});
        reinitialiserUI();
        champsUI = {};
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    HWND champ(Champ c) const { return fenetre_->champs().fenetre(c); }
    // A field's window, made as the interface makes it: by placing the field.
    HWND champPlace(Champ c) {
        fenetre_->deplacerChamp(c, {0, 0, 100, 20});
        return champ(c);
    }

    EchelleTemporaire echelle_{1.5F};
    FenetreWindows* fenetre_ = nullptr;
    HWND h_ = nullptr;
};

TEST_F(FenetreWindowsTest, CacheeALaPlaceDemandeeEtTrouveeParSaClasse) {
    RECT r{};
    GetWindowRect(h_, &r);
    EXPECT_EQ(r.left, place.x);
    EXPECT_EQ(r.top, place.y);
    EXPECT_EQ(r.right - r.left, place.w);
    EXPECT_EQ(r.bottom - r.top, place.h);
    EXPECT_FALSE(IsWindowVisible(h_));
    EXPECT_EQ(FindWindowW(classeFenetre, nullptr), h_) << "how a second copy finds the first";
    EXPECT_EQ(fenetrePrincipale(), h_);
}

struct CasChamp {
    const char* indication;
    bool motDePasse;
    int longueurMax;
    int styles;
};

TEST_F(FenetreWindowsTest, ChampsCachesAvecIndicationLimiteEtPolice) {
    const CasChamp cas[] = {
        {"IP ou adresse de ton serveur (facultatif)", false, 253, 0},
        {"Écris le mot ici", false, 20, ES_CENTER},
        {"Mot de passe…", true, 60, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.indication);
        HWND f =
            champPlace(fenetre_->creerChamp(c.indication, c.motDePasse, c.longueurMax, c.styles));
        ASSERT_NE(f, nullptr);
        const auto style = static_cast<DWORD>(GetWindowLongW(f, GWL_STYLE));
        const DWORD attendu = WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | c.styles;
        EXPECT_EQ(style & attendu, attendu);
        EXPECT_EQ((style & ES_PASSWORD) != 0, c.motDePasse);
        EXPECT_EQ(style & WS_VISIBLE, 0u);
        EXPECT_EQ(GetParent(f), h_);
        EXPECT_EQ(GetDlgCtrlID(f), 3000);

        wchar_t indication[128] = {};
        ASSERT_TRUE(SendMessageW(f, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(indication), 128));
        EXPECT_EQ(depuisUtf16(indication), c.indication);
        EXPECT_EQ(SendMessageW(f, EM_GETLIMITTEXT, 0, 0), c.longueurMax);

        // Rounded, not truncated: 15 x 1.5 = 22.5 gives 23.
        LOGFONTW police{};
        ASSERT_TRUE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(f, WM_GETFONT, 0, 0)),
                               sizeof police, &police));
        EXPECT_EQ(police.lfHeight, -23);
        EXPECT_EQ(police.lfWeight, 400);
        EXPECT_EQ(std::wstring(police.lfFaceName), L"Segoe UI");
    }
}

// The edit control is made when first needed: reading, hiding, blanking or a new cue leave a
// field never used without a window; each use that shows or fills one makes it.
TEST_F(FenetreWindowsTest, ChampFaitAuPremierUsage) {
    const struct {
        const char* usage;
        std::function<void(Champ)> faire;
    } cas[] = {
        {"placé",
         [&](Champ c) {
             fenetre_->deplacerChamp(c, {0, 0, 100, 20});
         }},
        {"montré", [&](Champ c) { fenetre_->montrerChamp(c, true); }},
        {"écrit", [&](Champ c) { fenetre_->ecrireChamp(c, "jeu"); }},
        {"focalisé", [&](Champ c) { fenetre_->focaliserChamp(c); }},
    };
    for (const auto& u : cas) {
        SCOPED_TRACE(u.usage);
        const Champ c = fenetre_->creerChamp("Recherche", false, 60, 0);
        fenetre_->indication(c, "Cherche");
        fenetre_->montrerChamp(c, false);
        fenetre_->ecrireChamp(c, "");
        EXPECT_EQ(fenetre_->texteChamp(c), "");
        EXPECT_EQ(champ(c), nullptr);
        u.faire(c);
        HWND f = champ(c);
        ASSERT_NE(f, nullptr);
        wchar_t indication[64] = {};
        SendMessageW(f, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(indication), 64);
        EXPECT_EQ(depuisUtf16(indication), "Cherche") << "the cue given before";
        EXPECT_EQ(fenetre_->champs().numero(f), c);
    }
}

TEST_F(FenetreWindowsTest, TexteDeplacementEtAffichageDUnChamp) {
    const Champ c = fenetre_->creerChamp("Recherche", false, 60, 0);
    HWND f = champPlace(c);
    ASSERT_NE(f, nullptr);
    SetWindowTextW(f, L"Réseau — 5 GHz €");
    EXPECT_EQ(fenetre_->texteChamp(c), "Réseau — 5 GHz €");

    fenetre_->deplacerChamp(c, {30, 40, 200, 24});
    RECT r{};
    GetWindowRect(f, &r);
    MapWindowPoints(HWND_DESKTOP, h_, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_EQ(r.bottom - r.top, 24);

    fenetre_->montrerChamp(c, true);
    EXPECT_NE(GetWindowLongW(f, GWL_STYLE) & WS_VISIBLE, 0);
    fenetre_->montrerChamp(c, false);
    EXPECT_EQ(GetWindowLongW(f, GWL_STYLE) & WS_VISIBLE, 0);

    for (Champ inconnu : {-1, c + 1}) EXPECT_EQ(fenetre_->texteChamp(inconnu), "");
}

// The field's number reaches the interface: only the search field resets its page's scroll.
TEST_F(FenetreWindowsTest, ChangementDeTexteSignaleAvecLeNumeroDuChamp) {
    champsUI.serveur = fenetre_->creerChamp("Serveur", false, 253, 0);
    champsUI.recherche = fenetre_->creerChamp("Recherche", false, 60, 0);
    ui.defilCible[3] = 50;
    SetWindowTextW(champPlace(champsUI.serveur), L"127.0.0.1");
    EXPECT_EQ(ui.defilCible[3], 50);
    SetWindowTextW(champPlace(champsUI.recherche), L"jeu");
    EXPECT_EQ(ui.defilCible[3], 0);
}

struct CasZone {
    const char* nom;
    int x;  // client device pixels
    int y;
    LRESULT attendu;
};

TEST_F(FenetreWindowsTest, TestDeZoneSurCoordonneesEcranNegatives) {
    zoneClic("min", nullptr, 1228, 0, 46, 38);
    const CasZone cas[] = {
        {"barre de titre", 600, 60, HTCAPTION},
        {"page", 600, 70, HTCLIENT},
        {"bouton de réduction", 1860, 15, HTCLIENT},
    };
    for (const auto& c : cas) {
        const LRESULT r = SendMessageW(h_, WM_NCHITTEST, 0, point(place.x + c.x, place.y + c.y));
        EXPECT_EQ(r, c.attendu) << c.nom;
    }
}

struct CasCurseur {
    const char* survol;
    WORD code;
    bool main;
};

TEST_F(FenetreWindowsTest, MainSeulementSurUneZoneSurvoleeDeLaZoneCliente) {
    const HCURSOR main = LoadCursorW(nullptr, IDC_HAND);
    const CasCurseur cas[] = {
        {"nav1", HTCLIENT, true}, {"nav1", HTCAPTION, false}, {"", HTCLIENT, false}};
    for (const auto& c : cas) {
        ui.idSurvol = c.survol;
        SetCursor(nullptr);
        SendMessageW(h_, WM_SETCURSOR, reinterpret_cast<WPARAM>(h_),
                     MAKELPARAM(c.code, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor() == main, c.main) << "'" << c.survol << "' " << c.code;
    }
}

TEST_F(FenetreWindowsTest, CouleursDesChamps) {
    HWND f = champ(fenetre_->creerChamp("Recherche", false, 60, 0));
    ContexteEcran ecran;
    HDC contexte = CreateCompatibleDC(ecran.get());
    const auto pinceau = reinterpret_cast<HBRUSH>(SendMessageW(
        h_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(contexte), reinterpret_cast<LPARAM>(f)));
    LOGBRUSH decrit{};
    ASSERT_TRUE(GetObjectW(pinceau, sizeof decrit, &decrit));
    EXPECT_EQ(decrit.lbColor, RGB(32, 27, 44));
    EXPECT_EQ(GetBkColor(contexte), RGB(32, 27, 44));
    EXPECT_EQ(GetTextColor(contexte), RGB(244, 242, 250));
    DeleteDC(contexte);
}

// Negative client coordinates (the mouse captured left of the window) stay negative.
TEST_F(FenetreWindowsTest, SourisVersLInterface) {
    SendMessageW(h_, WM_MOUSEMOVE, 0, point(-5, 300));
    EXPECT_TRUE(ui.menuSurvole);
    SendMessageW(h_, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(ui.menuSurvole);

    int clics = 0;
    zoneClic(
        "essai", [&clics] { ++clics; }, 300, 300, 100, 50);
    SendMessageW(h_, WM_LBUTTONDOWN, MK_LBUTTON, point(465, 465));
    SendMessageW(h_, WM_LBUTTONUP, 0, point(585, 510));
    EXPECT_EQ(clics, 1);
}

// Escape and Enter go to the interface, the auto-repeat told by the key's previous state;
// other keys stay with the system.
TEST_F(FenetreWindowsTest, ToucheVersLInterface) {
    constexpr LPARAM premierAppui = 1;
    constexpr LPARAM repetition = 1 | (LPARAM{1} << 30);
    int presses = 0;
    const auto ouvrir = [&presses] {
        ouvrirModale(false, "Titre", "Texte", 0, 0,
                     {{"Annuler", false, false, nullptr, true},
                      {"OK", true, false, [&presses] { ++presses; }}});
        ui.valeursAnim["modale"] = 1;  // on screen
    };
    ouvrir();
    SendMessageW(h_, WM_KEYDOWN, VK_RETURN, repetition);
    SendMessageW(h_, WM_KEYDOWN, VK_ESCAPE, repetition);
    SendMessageW(h_, WM_KEYDOWN, VK_SPACE, premierAppui);
    EXPECT_TRUE(modaleOuverte());
    SendMessageW(h_, WM_KEYDOWN, VK_RETURN, premierAppui);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(modaleOuverte());

    ouvrir();
    SendMessageW(h_, WM_KEYDOWN, VK_ESCAPE, premierAppui);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(modaleOuverte());
}

// A worker's closure runs only when the window handles the wake-up it posted.
TEST_F(FenetreWindowsTest, ReveilDepuisUnAutreFil) {
    bool execute = false;
    std::thread([&execute] { surUI([&execute] { execute = true; }); }).join();
    EXPECT_FALSE(execute);
    MSG m{};
    ASSERT_TRUE(PeekMessageW(&m, h_, messageReveil, messageReveil, PM_NOREMOVE));
    EXPECT_EQ(m.wParam, 0u);
    EXPECT_EQ(m.lParam, 0);
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    EXPECT_TRUE(execute);
}

TEST_F(FenetreWindowsTest, FermetureRefuseePendantUneTache) {
    ui.occupe = true;
    ui.finOccupe = maintenant() + 60;
    SendMessageW(h_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(h_));
    EXPECT_FALSE(ui.texteToast.empty());

    ui.occupe = false;
    SendMessageW(h_, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(h_));
    EXPECT_EQ(fenetrePrincipale(), nullptr);
    MSG m{};
    EXPECT_TRUE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the loop must end";
}

// After each paint the fields the frame did not place are hidden.
TEST_F(FenetreWindowsTest, PeintureCacheLesChampsNonPlaces) {
    champsUI.mot = fenetre_->creerChamp("Écris le mot ici", false, 20, ES_CENTER);
    fenetre_->montrerChamp(champsUI.mot, true);
    fenetre_->montrer(false);
    EXPECT_EQ(GetWindowLongW(champ(champsUI.mot), GWL_STYLE) & WS_VISIBLE, 0);
}

// Another window maximised or restored says nothing of this one.
TEST_F(FenetreWindowsTest, ReductionEtRetourVersLInterface) {
    SendMessageW(h_, WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_TRUE(ui.minimisee);
    for (const WPARAM autre : {SIZE_MAXHIDE, SIZE_MAXSHOW}) {
        SendMessageW(h_, WM_SIZE, autre, 0);
        EXPECT_TRUE(ui.minimisee) << autre;
    }
    SendMessageW(h_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(place.w, place.h));
    EXPECT_FALSE(ui.minimisee);
}

TEST_F(FenetreWindowsTest, LogoDecodeUneFois) {
    const Image* logo = fenetre_->logo();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->largeur(), 192);
    EXPECT_EQ(logo->hauteur(), 192);
    EXPECT_EQ(fenetre_->logo(), logo);
}
}  // namespace
