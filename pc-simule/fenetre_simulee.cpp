#include "fenetre_simulee.h"

bool FenetreSimulee::creer(RectPixels place) {
    if (refusee_) return false;
    creee_ = true;
    place_ = place;
    return true;
}

void FenetreSimulee::montrer(bool minimisee) {
    montree_ = true;
    minimisee_ = minimisee;
}

Champ FenetreSimulee::creerChamp(const std::string& indication, bool motDePasse, int longueurMax,
                                 int styles) {
    champs_.push_back({indication, motDePasse, longueurMax, styles, {}, false, 0, {}});
    return static_cast<Champ>(champs_.size() - 1);
}

void FenetreSimulee::indication(Champ champ, const std::string& texte) {
    champs_.at(static_cast<std::size_t>(champ)).indication = texte;
}

void FenetreSimulee::deplacerChamp(Champ champ, RectPixels place) {
    auto& c = champs_.at(static_cast<std::size_t>(champ));
    c.place = place;
    ++c.deplacements;
}

void FenetreSimulee::montrerChamp(Champ champ, bool visible) {
    champs_.at(static_cast<std::size_t>(champ)).visible = visible;
}

std::string FenetreSimulee::texteChamp(Champ champ) {
    return champs_.at(static_cast<std::size_t>(champ)).texte;
}

void FenetreSimulee::definirTexteChamp(Champ champ, const std::string& texte) {
    champs_.at(static_cast<std::size_t>(champ)).texte = texte;
}
