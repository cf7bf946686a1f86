#include "plateforme/windows/champs_windows.h"

#include "plateforme/windows/utf16.h"

#include <commctrl.h>

#include <algorithm>

namespace {
// Child, tab stop, horizontal scrolling as the text grows.
constexpr DWORD styleChamp = 0x40010080;
constexpr DWORD styleMotDePasse = 0x20;
constexpr int identifiantChamp = 3000;
// Kept visible while the field has the focus.
constexpr WPARAM indicationAvecFocus = 1;

// Enter goes to the parent instead of the edit control, which would only beep.
LRESULT CALLBACK procedureChamp(HWND champ, UINT message, WPARAM w, LPARAM l) {
    const auto suite = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(champ, GWLP_USERDATA));
    if (message == WM_CHAR && w == VK_RETURN) {
        SendMessageW(GetParent(champ), WM_COMMAND, MAKEWPARAM(identifiantChamp, notificationEntree),
                     reinterpret_cast<LPARAM>(champ));
        return 0;
    }
    return CallWindowProcW(suite, champ, message, w, l);
}

std::wstring enUtf16(const std::string& texte) {
    auto resultat = versUtf16(texte);
    return resultat ? *resultat : std::wstring();
}
}  // namespace

Champ ChampsWindows::creer(HWND parent, HFONT police, const std::string& texteIndication,
                           bool motDePasse, int longueurMax, int styles) {
    const DWORD style =
        styleChamp | (motDePasse ? styleMotDePasse : 0) | static_cast<DWORD>(styles);
    HWND champ = CreateWindowExW(0, L"EDIT", L"", style, 0, 0, 10, 10, parent,
                                 reinterpret_cast<HMENU>(INT_PTR{identifiantChamp}),
                                 GetModuleHandleW(nullptr), nullptr);
    if (!champ) return -1;
    SendMessageW(champ, WM_SETFONT, reinterpret_cast<WPARAM>(police), FALSE);
    SetWindowLongPtrW(champ, GWLP_USERDATA, GetWindowLongPtrW(champ, GWLP_WNDPROC));
    SetWindowLongPtrW(champ, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedureChamp));
    fenetres_.push_back(champ);
    const Champ numero = static_cast<Champ>(fenetres_.size()) - 1;
    indication(numero, texteIndication);
    SendMessageW(champ, EM_LIMITTEXT, static_cast<WPARAM>(longueurMax), 0);
    return numero;
}

HWND ChampsWindows::fenetre(Champ champ) const {
    if (champ < 0 || static_cast<std::size_t>(champ) >= fenetres_.size()) return nullptr;
    return fenetres_[static_cast<std::size_t>(champ)];
}

std::optional<Champ> ChampsWindows::numero(HWND fenetre) const {
    const auto it = std::find(fenetres_.begin(), fenetres_.end(), fenetre);
    if (fenetre == nullptr || it == fenetres_.end()) return std::nullopt;
    return static_cast<Champ>(it - fenetres_.begin());
}

void ChampsWindows::indication(Champ champ, const std::string& texte) {
    if (HWND f = fenetre(champ)) {
        const std::wstring texteW = enUtf16(texte);
        SendMessageW(f, EM_SETCUEBANNER, indicationAvecFocus,
                     reinterpret_cast<LPARAM>(texteW.c_str()));
    }
}

void ChampsWindows::deplacer(Champ champ, RectPixels place) {
    if (HWND f = fenetre(champ)) MoveWindow(f, place.x, place.y, place.w, place.h, TRUE);
}

void ChampsWindows::montrer(Champ champ, bool visible) {
    if (HWND f = fenetre(champ)) ShowWindow(f, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void ChampsWindows::ecrire(Champ champ, const std::string& texte) {
    if (HWND f = fenetre(champ)) SetWindowTextW(f, enUtf16(texte).c_str());
}

std::string ChampsWindows::texte(Champ champ) const {
    HWND f = fenetre(champ);
    if (!f) return {};
    std::wstring texte(static_cast<std::size_t>(GetWindowTextLengthW(f)) + 1, L'\0');
    texte.resize(
        static_cast<std::size_t>(GetWindowTextW(f, texte.data(), static_cast<int>(texte.size()))));
    return depuisUtf16(texte);
}
