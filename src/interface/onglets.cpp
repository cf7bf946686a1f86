/*
 * Draws a row of text tabs from left to right, each as wide as its measured label, with its own
 * click zone, a hover tint and an underline that fades with the selection.
 */
#include "interface/onglets.h"

#include "interface/ui.h"

void barreOnglets(dessin& d, const std::vector<std::string>& libelles, int choisi,
                  const styleOnglets& style, const std::function<void(int)>& choisir) {
    float x = 116;
    for (std::size_t i = 0; i < libelles.size(); ++i) {
        const std::string& libelle = libelles[i];
        const float m = d.mesure(libelle, 1, false, 0, 15.5F).w;
        const int index = static_cast<int>(i);
        // The zone overflows the label by 6 on each side; labels being 30 apart, two neighbouring
        // zones leave 18 between them.
        const float h = zoneClic(
            style.prefixeZone + libelle, [index, choisir] { choisir(index); }, x - 6, 52, m + 12,
            50);
        const float s = anim(style.prefixeAnim + libelle, choisi == index ? 1.0F : 0.0F);
        const Couleur c = melange(melange(0xFFB9B4D6, 0xFFF4F2FA, 0.6F * h), 0xFFF4F2FA, s);
        d.texte(libelle, 1, c, 0, x, 58, m + 4, 34, 15.5F);
        if (s > 0.01F) {
            d.arrondiDegrade(alpha(style.souligne1, 255 * s), alpha(style.souligne2, 255 * s), x,
                             98, m, 3, 1.5F);
        }
        x += m + 30;
    }
    d.ligne(0x10FFFFFF, 116, 112, 1288, 112, 1);
}
