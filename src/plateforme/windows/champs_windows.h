#pragma once
// The native single-line edit fields, known to the interface by a small number. A field's
// window is made the first time it is placed, shown, written or focused: the edit control
// brings the common controls library and its theme, which a run that never opens a page
// with a field would hold for nothing.
#include "plateforme/fenetre.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// What a field tells its parent, in WM_COMMAND, when Enter is pressed in it.
constexpr WORD notificationEntree = 0x7E00;

class ChampsWindows {
  public:
    // A hidden EDIT child of `parent`, to be made on first use.
    Champ creer(HWND parent, HFONT police, const std::string& indication, bool motDePasse,
                int longueurMax, int styles);
    // Null for a number that names no field, and for a field not made yet.
    HWND fenetre(Champ champ) const;
    std::optional<Champ> numero(HWND fenetre) const;

    void indication(Champ champ, const std::string& texte);
    void deplacer(Champ champ, RectPixels place);
    void montrer(Champ champ, bool visible);
    std::string texte(Champ champ) const;
    void ecrire(Champ champ, const std::string& texte);
    void focaliser(Champ champ);

  private:
    struct Description {
        HWND parent;
        HFONT police;
        std::string indication;
        DWORD style;
        int longueurMax;
        // A child of the main window, destroyed with it; null until first used.
        HWND fenetre = nullptr;
    };
    // The field's window, made now if needed; null when it cannot be made.
    HWND faite(Champ champ);

    std::vector<Description> champs_;
};
