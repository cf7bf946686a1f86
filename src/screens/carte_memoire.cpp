#include "screens/carte_memoire.h"

#include "diagnostics/systeme.h"
#include "interface/controles.h"
#include "interface/ui.h"
#include "interface/unites.h"
#include "programme/memoire.h"

float carteMemoire(dessin& d, float x, float y, float w) {
    carteSurvol(d, x, y, w, 112, 16, 0);
    d.arrondi(0x308B5CF6, x + 24, y + 26, 60, 60, 16);
    d.icone(0xE945, 0xFFA78BFA, x + 24, y + 26, 60, 60, 24);
    d.texte("Mémoire en veille", 1, 0xFFF4F2FA, 0, x + 102, y + 22, 400, 28, 17);
    const double veille = vivant([] { return static_cast<double>(mesures.memoireVeille); });
    const float apres = x + 102 + d.avance("Mémoire en veille", 1, 17) + 14;
    d.texte(taille(static_cast<std::uint64_t>(veille)), 2, 0xFFA78BFA, 0, apres, y + 22, 200, 28,
            17);
    d.texteMulti(
        "Cache de fichiers gardé en RAM par Windows. À vider seulement si ta RAM est presque "
        "pleine avant de lancer un jeu.",
        0, 0xFFB9B4D6, 0, x + 102, y + 52, w - 102 - 252, 44, 13);
    bouton(d, "purge", "Libérer la RAM", 0xE74D, boutonSecondaire, libererRAM, x + w - 204, y + 36,
           180, 40);
    return y + 112 + 20;
}
