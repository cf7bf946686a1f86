#include "plateforme/windows/fenetre_windows.h"

#include "core/win32.h"
#include "interface/evenements.h"
#include "plateforme/plateforme.h"
#include "plateforme/windows/fenetre_principale.h"
#include "plateforme/windows/liaison.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/ressource.h"

#include <dwmapi.h>

#include <cmath>
#include <cstdint>

namespace {
constexpr DWORD styleFenetre = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT periodeSecondeMs = 1000;
constexpr DWORD attributCoins = 33;
constexpr DWORD coinsArrondis = 2;
constexpr DWORD attributCadreSombre = 20;
constexpr float hauteurPoliceChamps = 15;
// Windows 10 1803 and later: a timer as precise as the clock, not the 15.6 ms tick.
constexpr DWORD minuterieHauteResolution = 0x2;
// Between two paced frames: every message but a paint, which the next frame makes.
constexpr UINT horsPeinture = PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;
constexpr DWORD reveilSansPeinture = QS_ALLINPUT & ~QS_PAINT;

// Registered once per process. The icons are shared ones: the system owns them.
bool enregistrerClasse(HINSTANCE instance) {
    static const bool enregistree = [instance] {
        WNDCLASSEXW classe{};
        classe.cbSize = sizeof classe;
        classe.style = CS_DROPSHADOW;
        classe.lpfnWndProc = procedureFenetre;
        classe.hInstance = instance;
        classe.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 0,
                                                     0, LR_DEFAULTSIZE | LR_SHARED));
        classe.hIconSm = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 16, 16, LR_SHARED));
        classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        classe.lpszClassName = classeFenetre;
        return RegisterClassExW(&classe) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    return enregistree;
}

struct FonctionsDwm {
    decltype(&::DwmFlush) DwmFlush = nullptr;
    decltype(&::DwmSetWindowAttribute) DwmSetWindowAttribute = nullptr;
};

// Without it the window keeps the default look and paces its frames itself.
const Resultat<FonctionsDwm>& dwm() {
    static const auto table = [] {
        Liaison dwmapi(L"dwmapi.dll");
        FonctionsDwm fonctions;
        dwmapi.lier(fonctions.DwmFlush, "DwmFlush");
        dwmapi.lier(fonctions.DwmSetWindowAttribute, "DwmSetWindowAttribute");
        return dwmapi.fin(fonctions);
    }();
    return table;
}

// Older systems lack these attributes: the window then keeps their default look.
void demanderAuCompositeur(HWND fenetre, DWORD attribut, DWORD valeur) {
    if (const auto& compositeur = dwm()) {
        compositeur->DwmSetWindowAttribute(fenetre, attribut, &valeur, sizeof valeur);
    }
}

// False for the quit message.
bool distribuer(const MSG& message) {
    if (message.message == WM_QUIT) return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

double secondesCompteur() {
    static const double frequence = [] {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER compte{};
    QueryPerformanceCounter(&compte);
    return static_cast<double>(compte.QuadPart) / frequence;
}

// The display the window is on; 0 when it cannot say.
int frequenceAffichage(HWND fenetre) {
    HDC contexte = GetDC(fenetre);
    if (!contexte) return 0;
    const int hz = GetDeviceCaps(contexte, VREFRESH);
    ReleaseDC(fenetre, contexte);
    return hz;
}

HANDLE creerMinuterieImages() {
    if (HANDLE h =
            CreateWaitableTimerExW(nullptr, nullptr, minuterieHauteResolution, TIMER_ALL_ACCESS)) {
        return h;
    }
    return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

Octets octetsLogo() {
    const auto octets = ressourceBrute(L"LOGO");
    return Octets(octets.begin(), octets.end());
}
}  // namespace

FenetreWindows::~FenetreWindows() {
    // Whatever the window still receives while it is destroyed goes to the default handling.
    if (HWND f = fenetre_.get()) SetWindowLongPtrW(f, GWLP_USERDATA, 0);
    if (fenetrePrincipale() == fenetre_.get()) definirFenetrePrincipale(nullptr);
}

RectPixels FenetreWindows::ecranUtile() {
    return {0, 0, GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)};
}

bool FenetreWindows::creer(RectPixels place) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (fenetre_ || !enregistrerClasse(instance)) return false;
    fenetre_ = Fenetre(CreateWindowExW(WS_EX_APPWINDOW, classeFenetre, L"Vellumtide", styleFenetre,
                                       place.x, place.y, place.w, place.h, nullptr, nullptr,
                                       instance, this));
    if (!fenetre_) return false;
    demanderAuCompositeur(fenetre_.get(), attributCoins, coinsArrondis);
    demanderAuCompositeur(fenetre_.get(), attributCadreSombre, TRUE);
    fondChamps_ = PinceauGdi(CreateSolidBrush(fondChamps));
    const int hauteurPolice = -static_cast<int>(std::lround(hauteurPoliceChamps * echelle));
    policeChamps_ = PoliceGdi(CreateFontW(hauteurPolice, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                          DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                          CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Segoe UI"));
    destinataire_ = fenetre_.get();
    definirFenetrePrincipale(fenetre_.get());
    return true;
}

void FenetreWindows::montrer(bool minimisee) {
    HWND f = fenetre_.get();
    if (!f) return;
    ShowWindow(f, minimisee ? SW_SHOWMINNOACTIVE : SW_SHOW);
    UpdateWindow(f);
}

void FenetreWindows::minuterie(bool enMarche) {
    HWND f = fenetre_.get();
    if (!f) return;
    if (enMarche) {
        SetTimer(f, minuterieSeconde, periodeSecondeMs, nullptr);
    } else {
        KillTimer(f, minuterieSeconde);
    }
}

// Paced by the compositor while something moves or a task runs on screen, and by a timer at
// the display's rate where the compositor's wait does not wait; otherwise, and always while
// minimised, it sleeps in GetMessage: workers, timers and the user wake it, and the window
// repaints only when invalidated.
void FenetreWindows::boucle() {
    HWND f = fenetre_.get();
    if (!f) return;
    if (!minuterieImages_) minuterieImages_ = PoigneeNoyau(creerMinuterieImages());
    MSG message{};
    bool auRepos = true;
    int frequence = 0;
    for (;;) {
        if (!imagesEnContinu()) {
            avantAttente();
            auRepos = true;
            if (GetMessageW(&message, nullptr, 0, 0) < 1 || !distribuer(message)) return;
            continue;
        }
        // Paints wait for the frame's time: input invalidating the window between two frames
        // would otherwise paint at once, faster than the display.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | horsPeinture)) {
            if (!distribuer(message)) return;
        }
        // One of those messages may have minimised the window.
        if (!imagesEnContinu()) continue;
        // The window may have moved to another display since the last animation.
        if (auRepos) frequence = frequenceAffichage(f);
        auRepos = false;
        if (const double reste = cadence_.reste(secondesCompteur()); reste > 0) {
            attendreImage(reste);
            continue;
        }
        // A frame that redraws only some parts goes to the window as those parts alone.
        if (const auto parties = regionSeuleAPeindre()) {
            invaliderPixels(*parties);
        } else {
            invalider();
        }
        UpdateWindow(f);
        const bool attendue = dwm() && SUCCEEDED(dwm()->DwmFlush());
        cadence_.changerPeriode(
            cadenceImages::periodeDe(frequence, regionSeuleAPeindre().has_value()));
        cadence_.apresAttente(secondesCompteur(), attendue);
    }
}

// Input and posted messages end the wait early: the window answers them at once.
void FenetreWindows::attendreImage(double duree) {
    const auto ms = static_cast<DWORD>(std::ceil(duree * 1000));
    HANDLE minuterie = minuterieImages_.get();
    LARGE_INTEGER echeance{};
    // Negative: relative, in 100 ns units.
    echeance.QuadPart = -static_cast<LONGLONG>(duree * 1e7);
    if (minuterie && SetWaitableTimer(minuterie, &echeance, 0, nullptr, nullptr, FALSE)) {
        MsgWaitForMultipleObjectsEx(1, &minuterie, ms + 1, reveilSansPeinture, MWMO_INPUTAVAILABLE);
    } else {
        MsgWaitForMultipleObjectsEx(0, nullptr, ms, reveilSansPeinture, MWMO_INPUTAVAILABLE);
    }
}

void FenetreWindows::invalider() {
    if (HWND f = fenetre_.get()) InvalidateRect(f, nullptr, FALSE);
}

void FenetreWindows::invaliderPixels(RectPixels zone) {
    const RECT r{zone.x, zone.y, zone.x + zone.w, zone.y + zone.h};
    if (HWND f = fenetre_.get()) InvalidateRect(f, &r, FALSE);
}

void FenetreWindows::libererTampons() { tampons_.liberer(); }

void FenetreWindows::armerMinuterie(Minuterie m, unsigned ms) {
    if (HWND f = fenetre_.get()) SetTimer(f, static_cast<UINT_PTR>(m), ms, nullptr);
}

void FenetreWindows::arreterMinuterie(Minuterie m) {
    if (HWND f = fenetre_.get()) KillTimer(f, static_cast<UINT_PTR>(m));
}

void FenetreWindows::reveiller() {
    if (HWND f = destinataire_) PostMessageW(f, messageReveil, 0, 0);
}

void FenetreWindows::capturerSouris() { SetCapture(fenetre_.get()); }

void FenetreWindows::relacherSouris() { ReleaseCapture(); }

void FenetreWindows::suivreSortie() {
    TRACKMOUSEEVENT suivi{};
    suivi.cbSize = sizeof suivi;
    suivi.dwFlags = TME_LEAVE;
    suivi.hwndTrack = fenetre_.get();
    TrackMouseEvent(&suivi);
}

void FenetreWindows::prendreFocus() { SetFocus(fenetre_.get()); }

void FenetreWindows::minimiser() { ShowWindow(fenetre_.get(), SW_MINIMIZE); }

// Without a window the message would go to this thread's own queue.
void FenetreWindows::demanderFermeture() {
    if (HWND f = fenetre_.get()) PostMessageW(f, WM_CLOSE, 0, 0);
}

std::optional<std::pair<int, int>> FenetreWindows::curseur() {
    POINT p{};
    if (!fenetre_ || !GetCursorPos(&p) || !ScreenToClient(fenetre_.get(), &p)) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<int>(p.x), static_cast<int>(p.y));
}

const Image* FenetreWindows::logo() {
    if (!logoLu_) {
        logoLu_ = true;
        if (auto* graphique = plateforme().graphique.get()) {
            logo_ = graphique->chargerImage(octetsLogo());
        }
    }
    return logo_.get();
}

Champ FenetreWindows::creerChamp(const std::string& indication, bool motDePasse, int longueurMax,
                                 int styles) {
    if (!fenetre_) return -1;
    return champs_.creer(fenetre_.get(), policeChamps_.get(), indication, motDePasse, longueurMax,
                         styles);
}

void FenetreWindows::indication(Champ champ, const std::string& texte) {
    champs_.indication(champ, texte);
}

void FenetreWindows::deplacerChamp(Champ champ, RectPixels place) {
    champs_.deplacer(champ, place);
}

void FenetreWindows::montrerChamp(Champ champ, bool visible) { champs_.montrer(champ, visible); }

std::string FenetreWindows::texteChamp(Champ champ) { return champs_.texte(champ); }

void FenetreWindows::ecrireChamp(Champ champ, const std::string& texte) {
    champs_.ecrire(champ, texte);
}

void FenetreWindows::focaliserChamp(Champ champ) { champs_.focaliser(champ); }

std::unique_ptr<ServiceFenetre> fenetreWindows() { return std::make_unique<FenetreWindows>(); }
