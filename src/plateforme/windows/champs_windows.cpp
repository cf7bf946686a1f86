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
    champs_.push_back({parent, police, texteIndication, style, longueurMax});
    return static_cast<Champ>(champs_.size()) - 1;
}

HWND ChampsWindows::faite(Champ champ) {
    if (champ < 0 || static_cast<std::size_t>(champ) >= champs_.size()) return nullptr;
    auto& d = champs_[static_cast<std::size_t>(champ)];
    if (d.fenetre) return d.fenetre;
    d.fenetre = CreateWindowExW(0, L"EDIT", L"", d.style, 0, 0, 10, 10, d.parent,
                                reinterpret_cast<HMENU>(INT_PTR{identifiantChamp}),
                                GetModuleHandleW(nullptr), nullptr);
    if (!d.fenetre) return nullptr;
    SendMessageW(d.fenetre, WM_SETFONT, reinterpret_cast<WPARAM>(d.police), FALSE);
    SetWindowLongPtrW(d.fenetre, GWLP_USERDATA, GetWindowLongPtrW(d.fenetre, GWLP_WNDPROC));
    SetWindowLongPtrW(d.fenetre, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedureChamp));
    indication(champ, d.indication);
    SendMessageW(d.fenetre, EM_LIMITTEXT, static_cast<WPARAM>(d.longueurMax), 0);
    return d.fenetre;
}

HWND ChampsWindows::fenetre(Champ champ) const {
    if (champ < 0 || static_cast<std::size_t>(champ) >= champs_.size()) return nullptr;
    return champs_[static_cast<std::size_t>(champ)].fenetre;
}

std::optional<Champ> ChampsWindows::numero(HWND fenetre) const {
    if (fenetre == nullptr) return std::nullopt;
    const auto it = std::find_if(champs_.begin(), champs_.end(),
                                 [fenetre](const Description& d) { return d.fenetre == fenetre; });
    if (it == champs_.end()) return std::nullopt;
    return static_cast<Champ>(it - champs_.begin());
}

void ChampsWindows::indication(Champ champ, const std::string& texte) {
    if (champ < 0 || static_cast<std::size_t>(champ) >= champs_.size()) return;
    champs_[static_cast<std::size_t>(champ)].indication = texte;
    if (HWND f = fenetre(champ)) {
        const std::wstring texteW = enUtf16(texte);
        SendMessageW(f, EM_SETCUEBANNER, indicationAvecFocus,
                     reinterpret_cast<LPARAM>(texteW.c_str()));
    }
}

void ChampsWindows::deplacer(Champ champ, RectPixels place) {
    if (HWND f = faite(champ)) MoveWindow(f, place.x, place.y, place.w, place.h, TRUE);
}

void ChampsWindows::montrer(Champ champ, bool visible) {
    if (HWND f = visible ? faite(champ) : fenetre(champ)) {
        ShowWindow(f, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}

void ChampsWindows::ecrire(Champ champ, const std::string& texte) {
    // An empty text into a field never made leaves it as it is: empty.
    if (HWND f = texte.empty() ? fenetre(champ) : faite(champ)) {
        SetWindowTextW(f, enUtf16(texte).c_str());
    }
}

void ChampsWindows::focaliser(Champ champ) {
    if (HWND f = faite(champ)) SetFocus(f);
}

std::string ChampsWindows::texte(Champ champ) const {
    HWND f = fenetre(champ);
    if (!f) return {};
    std::wstring texte(static_cast<std::size_t>(GetWindowTextLengthW(f)) + 1, L'\0');
    texte.resize(
        static_cast<std::size_t>(GetWindowTextW(f, texte.data(), static_cast<int>(texte.size()))));
    return depuisUtf16(texte);
}
