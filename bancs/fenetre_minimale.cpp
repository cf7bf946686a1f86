// The idle baseline: the least a window program can cost. One window, painted plain when the
// system asks, and a thread that sleeps in GetMessage; the idle benchmark runs it beside
// Vellumtide, at Vellumtide's size (width and height on the command line): the system's
// share of a window grows with its size.
#include <windows.h>

#include <cstdio>

namespace {
LRESULT CALLBACK procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC contexte = BeginPaint(fenetre, &ps);
            FillRect(contexte, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            EndPaint(fenetre, &ps);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(fenetre, message, w, l);
    }
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR ligne, int) {
    int largeur = 640;
    int hauteur = 400;
    std::sscanf(ligne, "%d %d", &largeur, &hauteur);
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = procedure;
    classe.hInstance = instance;
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    classe.lpszClassName = L"FenetreMinimale";
    if (!RegisterClassExW(&classe)) return 1;
    HWND fenetre = CreateWindowExW(WS_EX_APPWINDOW, classe.lpszClassName, L"Fenetre minimale",
                                   WS_OVERLAPPEDWINDOW, 0, 0, largeur, hauteur, nullptr, nullptr,
                                   instance, nullptr);
    if (!fenetre) return 1;
    ShowWindow(fenetre, SW_SHOW);
    UpdateWindow(fenetre);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
