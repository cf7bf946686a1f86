// The window procedure: each message handed to the interface's entry points.
#include "interface/evenements.h"
#include "interface/tache.h"
#include "plateforme/windows/fenetre_principale.h"
#include "plateforme/windows/fenetre_windows.h"

#include <windowsx.h>

namespace {
constexpr WORD notificationChangement = 0x0300;
constexpr COLORREF texteChamps = RGB(244, 242, 250);
// The key's previous state in a key message: down already, so this one is the auto-repeat.
constexpr LPARAM bitDejaBas = LPARAM{1} << 30;

// Mouse coordinates are signed: left of or above the window under a capture.
int xDe(LPARAM l) { return GET_X_LPARAM(l); }
int yDe(LPARAM l) { return GET_Y_LPARAM(l); }

// False for a key the interface leaves to the system.
bool toucheTraduite(WPARAM w, LPARAM l) {
    if (w != VK_ESCAPE && w != VK_RETURN) return false;
    toucheBas(w == VK_ESCAPE ? Touche::echap : Touche::entree, (l & bitDejaBas) != 0);
    return true;
}

// The one-shot timers are killed before their handler runs: each fires once.
void minuterieEchue(HWND fenetre, WPARAM w) {
    if (w == minuterieSeconde) {
        seconde();
        return;
    }
    for (const Minuterie m : {Minuterie::cache, Minuterie::liberation}) {
        if (w != static_cast<UINT_PTR>(m)) continue;
        KillTimer(fenetre, w);
        minuterieEchue(m);
    }
}

LRESULT testZone(HWND fenetre, LPARAM l) {
    POINT p{xDe(l), yDe(l)};
    ScreenToClient(fenetre, &p);
    return glisseFenetre(p.x, p.y) ? HTCAPTION : HTCLIENT;
}

bool curseurPose(HWND fenetre, WPARAM w, LPARAM l) {
    if (reinterpret_cast<HWND>(w) != fenetre || LOWORD(l) != HTCLIENT || !curseurMain()) {
        return false;
    }
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

// Ends BeginPaint's painting when the scope ends.
class Peinture {
  public:
    explicit Peinture(HWND fenetre) : fenetre_(fenetre), contexte_(BeginPaint(fenetre, &ps_)) {}
    ~Peinture() { EndPaint(fenetre_, &ps_); }
    Peinture(const Peinture&) = delete;
    Peinture& operator=(const Peinture&) = delete;
    HDC contexte() const { return contexte_; }
    // What the system asks to be painted.
    const RECT& zone() const { return ps_.rcPaint; }

  private:
    HWND fenetre_;
    PAINTSTRUCT ps_{};
    HDC contexte_;
};
}  // namespace

void FenetreWindows::peindre() {
    HWND f = fenetre_.get();
    {
        Peinture peinture(f);
        RECT client{};
        GetClientRect(f, &client);
        if (!tampons_.preparer(peinture.contexte(), client.right, client.bottom)) return;
        tampons_.composerSuivante();
        journalImages_.image();
        // The back buffer holds the whole frame; only what was invalidated goes to the window.
        const RECT& r = peinture.zone();
        BitBlt(peinture.contexte(), r.left, r.top, r.right - r.left, r.bottom - r.top,
               tampons_.arriere().contexte(), r.left, r.top, SRCCOPY);
    }
    apresPeinture();
}

LRESULT FenetreWindows::couleursChamp(HDC contexte) {
    SetTextColor(contexte, texteChamps);
    SetBkColor(contexte, fondChamps);
    return reinterpret_cast<LRESULT>(fondChamps_.get());
}

void FenetreWindows::taille(WPARAM w) {
    if (w == SIZE_MINIMIZED) {
        fenetreReduite();
    } else if (w == SIZE_RESTORED) {
        fenetreRendue();
    }
}

void FenetreWindows::commande(WPARAM w, LPARAM l) {
    const auto champ = champs_.numero(reinterpret_cast<HWND>(l));
    if (!champ) return;
    if (HIWORD(w) == notificationChangement) champModifie(*champ);
    if (HIWORD(w) == notificationEntree) champValide(*champ);
}

LRESULT FenetreWindows::traiter(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_DESTROY:
            journalImages_.ecrire();
            destinataire_ = nullptr;
            if (fenetrePrincipale() == fenetre) definirFenetrePrincipale(nullptr);
            PostQuitMessage(0);
            return 0;
        case WM_PAINT:
            peindre();
            return 0;
        case WM_CLOSE:
            if (!fermetureAcceptee()) return 0;
            break;
        case WM_ENDSESSION:
            // Windows ends the process once this returns: no message loop end will follow.
            if (w) finSession();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETCURSOR:
            if (curseurPose(fenetre, w, l)) return TRUE;
            break;
        case WM_NCHITTEST:
            return testZone(fenetre, l);
        case WM_COMMAND:
            commande(w, l);
            break;
        case WM_SIZE:
            taille(w);
            break;
        case WM_TIMER:
            minuterieEchue(fenetre, w);
            return 0;
        case WM_DPICHANGED:
        case WM_DISPLAYCHANGE:
            affichageChange();
            break;
        case WM_CTLCOLOREDIT:
            return couleursChamp(reinterpret_cast<HDC>(w));
        case WM_MOUSEMOVE:
            sourisBouge(xDe(l), yDe(l), (w & MK_LBUTTON) != 0);
            return 0;
        case WM_LBUTTONDOWN:
            sourisBas(xDe(l), yDe(l));
            return 0;
        case WM_LBUTTONUP:
            sourisHaut(xDe(l), yDe(l));
            return 0;
        case WM_MOUSEWHEEL:
            sourisMolette(GET_WHEEL_DELTA_WPARAM(w));
            return 0;
        case WM_KEYDOWN:
            if (toucheTraduite(w, l)) return 0;
            break;
        case WM_MOUSELEAVE:
            sourisSortie();
            return 0;
        case messageReveil:
            viderFileUI();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(fenetre, message, w, l);
}

LRESULT CALLBACK procedureFenetre(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(l);
        SetWindowLongPtrW(fenetre, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* service = reinterpret_cast<FenetreWindows*>(GetWindowLongPtrW(fenetre, GWLP_USERDATA));
    return service ? service->traiter(fenetre, message, w, l)
                   : DefWindowProcW(fenetre, message, w, l);
}
