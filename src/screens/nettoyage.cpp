#include "screens/nettoyage.h"

#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/palette.h"
#include "interface/ui.h"
#include "interface/unites.h"
#include "programme/nettoyage.h"
#include "screens/rangee_outil.h"

namespace {
using palette::accent;
using palette::blanc;
using palette::pale;
using palette::terne;

void mesure(dessin& d, const CategorieNettoyage& c, float y) {
    if (!c.Analyse) {
        d.texte("—", 2, terne, 2, 1068, y + 12, 196, 28, 17);
        return;
    }
    if (c.Taille > 0) {
        d.texte(taille(static_cast<std::uint64_t>(c.Taille)), 2, accent, 2, 1068, y + 12, 196, 28,
                17);
    } else {
        d.texte("Déjà propre", 2, terne, 2, 1068, y + 12, 196, 28, 17);
    }
    if (c.Fichiers > 0) {
        const char* compte = c.Fichiers == 1 ? "%d élément" : "%d éléments";
        d.texte(formater(tr(compte), {c.Fichiers}), 0, terne, 2, 1068, y + 40, 196, 20, 12);
    }
}

void rangee(dessin& d, const CategorieNettoyage& c, float y) {
    const std::string id = "net:" + c.ID;
    rangeeOutil(
        d, id,
        [cle = c.ID] {
            etatNettoyage.selection[cle] = !etatNettoyage.selection[cle];
            redessiner();
        },
        y);
    caseACocher(d, id, etatNettoyage.selection[c.ID], 140, y + 26);
    d.texte(c.Nom, 1, blanc, 0, 180, y + 13, 872, 24, 15);
    d.texte(c.Description, 0, pale, 0, 180, y + 40, 872, 22, 13);
    mesure(d, c, y);
}

void resume(dessin& d, float b) {
    d.arrondi(0xFF16121F, 116, b, 1172, 96, 16);
    d.contour(0x558B5CF6, 116, b, 1172, 96, 16, 1);
    d.texte("Espace récupérable (sélection)", 1, blanc, 0, 140, b + 20, 400, 24, 15);
    d.texte(etatNettoyage.analyse
                ? "Clique sur « Nettoyer » pour supprimer les éléments sélectionnés."
                : "Clique sur « Analyser » pour mesurer l'espace que tu peux libérer.",
            0, pale, 0, 140, b + 48, 872, 22, 13);
    std::int64_t total = 0;
    for (const auto& c : etatNettoyage.categories) {
        if (c.Analyse && etatNettoyage.selection[c.ID]) total += c.Taille;
    }
    d.texte(etatNettoyage.analyse ? taille(static_cast<std::uint64_t>(total)) : "—", 2, blanc, 2,
            1008, b + 16, 256, 64, 34);
}
}  // namespace

void pageNettoyage(dessin& d) {
    entete(d, "Nettoyage");
    bouton(d, "analyser", "Analyser", 0xE721, boutonSecondaire, analyserNettoyage, 982, 58, 140,
           40);
    bouton(d, "nettoyer", "Nettoyer", 0xE74D, boutonPrincipal, nettoyer, 1132, 58, 156, 40);
    float y = debutDefilement(d);
    for (const auto& c : etatNettoyage.categories) {
        rangee(d, c, y);
        y += 84;
    }
    const float b = y + 6;
    resume(d, b);
    finDefilement(d, b + 106);
}
