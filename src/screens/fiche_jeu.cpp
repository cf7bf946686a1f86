#include "screens/fiche_jeu.h"

#include "core/chemin_windows.h"
#include "interface/controles.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/palette.h"
#include "interface/ui.h"
#include "programme/jaquettes.h"
#include "programme/jeux.h"
#include "screens/couverture.h"
#include "screens/jeux.h"

#include <algorithm>
#include <array>

namespace {
constexpr float gauche = 116;
constexpr float largeurPage = 1172;
constexpr float hauteurBanniere = 250;
constexpr float largeurFiche = 576;
constexpr float hauteurCarte = 116;
using palette::accent;
using palette::blanc;
using palette::pale;

constexpr std::array<const char*, 4> titres = {
    "Priorité processeur haute",
    "Carte graphique performance",
    "Vrai plein écran",
    "Réglages graphiques au minimum",
};
constexpr std::array<const char*, 3> descriptions = {
    "Windows donne au jeu la priorité processeur haute à chaque lancement.",
    "Le jeu tourne toujours sur ta carte graphique la plus puissante (portables à deux GPU).",
    "Coupe les « optimisations plein écran » de Windows pour ce jeu : moins de latence.",
};

// The banner, the cover tile over its lower left, the name and the folder; answers its end.
float banniere(dessin& d, const Jeu& jeu, float y) {
    if (const Image* hero = imageJeu(jeu, "library_hero.jpg", largeurPage, hauteurBanniere)) {
        imageCouverture(d, hero, gauche, y, largeurPage, hauteurBanniere, 18);
    } else {
        d.arrondiDegradeV(0xFF2A2140, 0xFF15111D, gauche, y, largeurPage, hauteurBanniere, 18);
    }
    d.arrondiDegradeV(0x000D0B12, 0xF00D0B12, gauche, y + hauteurBanniere - 110, largeurPage, 110,
                      18);
    const float haut = y + hauteurBanniere - 130;
    tuileJeu(d, jeu, gauche + 32, haut, 130, 195, 0);
    d.texteTel(jeu.Nom, 2, blanc, 0, gauche + 186, y + hauteurBanniere - 86, largeurPage - 220, 44,
               28);
    d.texteTel(dossierParent(jeu.Chemin), 0, pale, 0, gauche + 188, y + hauteurBanniere - 38,
               largeurPage - 220, 24, 13);
    return haut + 195 + 24;
}

float carteOptimisation(dessin& d, const refJeu& ref, float y) {
    carte(d, gauche, y, largeurPage, 124);
    d.texte("OPTIMISATION DU JEU", 2, accent, 0, gauche + 24, y + 18, 600, 20, 12);
    const bool connu = ficheConnue();
    const int actifs =
        connu ? static_cast<int>(std::count(fiche.actifs.begin(), fiche.actifs.end(), true)) : 0;
    const int total = static_cast<int>(fiche.actifs.size());
    d.texte(connu ? formater(tr("%d / %d optimisations actives"), {actifs, total}) : tr("Lecture…"),
            2, blanc, 0, gauche + 24, y + 42, 700, 30, 18);
    d.texte("Tout ce que Vellumtide peut faire pour ce jeu, en un clic. Tout est réversible.", 0,
            pale, 0, gauche + 24, y + 78, 760, 24, 13);
    bouton(d, "jeuOptimiser", "OPTIMISER LE JEU", 0xE945, boutonPrincipal,
           connu && actifs < total ? std::function<void()>([ref] { optimiserJeu(ref, true); })
                                   : nullptr,
           gauche + largeurPage - 284, y + 18, 260, 42);
    bouton(
        d, "jeuAnnuler", "Tout remettre comme avant", 0, boutonFantome,
        connu && actifs > 0 ? std::function<void()>([ref] { optimiserJeu(ref, false); }) : nullptr,
        gauche + largeurPage - 284, y + 70, 260, 36);
    return y + 124 + 20;
}

void carteReglage(dessin& d, const refJeu& ref, int position, float x, float y) {
    const float survol = zoneClic(
        "jeuOpt:" + std::to_string(position), [ref, position] { basculerOptimJeu(ref, position); },
        x, y, largeurFiche, hauteurCarte);
    carteSurvol(d, x, y, largeurFiche, hauteurCarte, 16, survol);
    const auto i = static_cast<std::size_t>(position);
    d.texte(titres[i], 2, blanc, 0, x + 24, y + 18, largeurFiche - 120, 26, 15);
    const std::string description = i < descriptions.size() ? descriptions[i] : fiche.description;
    d.texteMulti(description, 0, pale, 0, x + 24, y + 50, largeurFiche - 110, 60, 12.5F);
    const bool actif = ficheConnue() && i < fiche.actifs.size() && fiche.actifs[i];
    interrupteur(d, "jeuOpt" + ref.chemin + "-" + std::to_string(position), actif, false,
                 x + largeurFiche - 68, y + 22);
}

std::vector<std::string> lignesModifiees() {
    std::vector<std::string> lignes = {tr(
        "Priorité, carte graphique et plein écran : réglages de Windows pour ce .exe (Image File "
        "Execution Options, préférences graphiques, compatibilité). Rien n'est modifié dans le "
        "jeu.")};
    // Before the reading the recipe is unknown: no line about the game's files yet.
    if (ficheAvecRecette() && fiche.fichiers.empty()) {
        lignes.push_back(
            tr("Réglages graphiques : fichier pas encore créé. Lance le jeu une "
               "fois, puis reviens."));
    } else if (ficheAvecRecette()) {
        for (const auto& f : fiche.fichiers) {
            lignes.push_back(tr("Fichier de réglages modifié (le jeu doit être fermé) : ") + f);
        }
    } else if (ficheConnue()) {
        lignes.push_back(
            tr("Réglages graphiques : pas encore disponibles pour ce jeu, aucun "
               "fichier du jeu n'est touché."));
    }
    lignes.push_back(
        tr("Anti-triche : seuls ton fichier de réglages et des réglages Windows changent, avec "
           "les mêmes valeurs que le menu Options du jeu. Ni les fichiers du jeu ni sa mémoire "
           "ne sont touchés."));
    return lignes;
}

float carteModifications(dessin& d, float y) {
    const float texteW = largeurPage - 48 - 30;
    const auto lignes = lignesModifiees();
    std::vector<float> hauteurs;
    float total = 0;
    for (const auto& l : lignes) {
        hauteurs.push_back(std::max(20.0F, d.mesure(l, 0, true, texteW, 13).h));
        total += hauteurs.back() + 10;
    }
    const float h = 56 + total + 10;
    carte(d, gauche, y, largeurPage, h);
    d.texte("CE QUE VELLUMTIDE MODIFIE", 2, accent, 0, gauche + 24, y + 18, 600, 20, 12);
    float ligneY = y + 52;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        d.icone(0xE946, pale, gauche + 24, ligneY, 20, 20, 12);
        d.texteMulti(lignes[i], 0, blanc, 0, gauche + 54, ligneY, texteW, hauteurs[i] + 4, 13);
        ligneY += hauteurs[i] + 10;
    }
    return y + h;
}
}  // namespace

void ficheJeu(dessin& d) {
    const refJeu ref = fiche.ouverte;
    const Jeu* jeu = jeuDe(ref);
    if (!jeu) return;
    bouton(d, "ficheRetour", "Retour", 0xE72B, boutonSecondaire, fermerFiche, gauche, 58, 130, 40);
    float y = banniere(d, *jeu, debutDefilement(d));
    y = carteOptimisation(d, ref, y);
    const int nombreCartes = cartesFiche();
    for (int p = 0; p < nombreCartes; ++p) {
        carteReglage(d, ref, p, gauche + 596 * static_cast<float>(p % 2),
                     y + 136 * static_cast<float>(p / 2));
    }
    y += 136 * static_cast<float>((nombreCartes + 1) / 2);
    finDefilement(d, carteModifications(d, y) + 20);
}
