#pragma once
// The nine pages: their menu entries, the dispatch, the header and the scroll region.
#include "interface/dessin.h"

#include <array>

struct infoPage {
    const char* libelle;
    char32_t icone;
    void (*dessiner)(dessin&);
};

inline constexpr int nombrePages = 9;
// The pages' numbers, in menu order.
namespace numeroPage {
inline constexpr int accueil = 0;
inline constexpr int diagnostic = 1;
inline constexpr int jeux = 2;
inline constexpr int optimisations = 3;
inline constexpr int overclock = 4;
inline constexpr int applications = 5;
inline constexpr int nettoyage = 6;
inline constexpr int demarrage = 7;
inline constexpr int outils = 8;
}  // namespace numeroPage
// The pages themselves give the table (screens/liste_pages.cpp).
extern const std::array<infoPage, nombrePages> pages;
// Run when the user goes to the page, even from the page itself (the games page closes its
// sheet); none for most.
extern const std::array<void (*)(), nombrePages> arriveesPages;
// Escape on the page when no dialog or menu took it: closes what the page opened over its
// content (the games page's sheet); none for most.
extern const std::array<void (*)(), nombrePages> echappementsPages;

// Drawn instead of the pages, the menu and any dialog while `ui.ecranExclusif` is set (the
// update screen, once an update is known); the screens give it.
extern void (*const dessinerEcranExclusif)(dessin&);

void allerPage(int page);
void dessinerPage(dessin& d);
void entete(dessin& d, const std::string& titre);

// Opens the page's scroll region; answers the y where its content starts.
float debutDefilement(dessin& d);
// Closes it; `finY` is the bottom of the last content, in the page's coordinates.
void finDefilement(dessin& d, float finY);
void barreDefilement(dessin& d, float defil);
// After a clip of its own, a page puts back its scroll region's clip when one is active.
void reprendreClipPage(dessin& d);
// Jumps the page back to its top, without gliding.
void remonterPage(int page);
void glisserBarre(float y);
