#pragma once
// The native single-line edit fields, known to the interface by a small number.
#include "plateforme/fenetre.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// What a field tells its parent, in WM_COMMAND, when Enter is pressed in it.
constexpr WORD notificationEntree = 0x7E00;

class ChampsWindows {
  public:
    // A hidden EDIT child of `parent`; -1 when it cannot be made.
    Champ creer(HWND parent, HFONT police, const std::string& indication, bool motDePasse,
                int longueurMax, int styles);
    // Null for a number that names no field.
    HWND fenetre(Champ champ) const;
    std::optional<Champ> numero(HWND fenetre) const;

    void indication(Champ champ, const std::string& texte);
    void deplacer(Champ champ, RectPixels place);
    void montrer(Champ champ, bool visible);
    std::string texte(Champ champ) const;
    void ecrire(Champ champ, const std::string& texte);

  private:
    // Children of the main window: they are destroyed with it.
    std::vector<HWND> fenetres_;
};
