#include "composition_enregistree.h"

#include <stdexcept>

void CompositionEnregistree::dessiner(bool depuisFond, const std::function<void(Surface&)>& trace) {
    if (depuisFond) {
        arriere_.effacer();
        ++imagesCompletes_;
    }
    dansDessin_ = true;
    trace(arriere_);
    dansDessin_ = false;
}

bool CompositionEnregistree::figer() {
    // The copy needs the drawing flushed: outside a drawing there is nothing to flush into.
    if (!dansDessin_) throw std::logic_error("figer hors d'un dessin");
    if (refus_) return false;
    fige_ = arriere_;
    figeePresente_ = true;
    ++figements_;
    return true;
}

bool CompositionEnregistree::reprendreFige() {
    if (!figeePresente_) return false;
    arriere_ = fige_;
    ++reprises_;
    return true;
}

bool CompositionEnregistree::creerCache(int lignes) {
    libererSecondaires();
    if (refus_ || lignes <= 0 || largeur_ <= 0) return false;
    largeurCache_ = largeur_;
    lignesCache_ = lignes;
    ++creationsCache_;
    return true;
}

void CompositionEnregistree::dessinerCache(const std::function<void(Surface&)>& trace) {
    if (lignesCache_ == 0) throw std::logic_error("aucun cache");
    cache_.effacer();
    ++dessinsCache_;
    trace(cache_);
}

void CompositionEnregistree::copierCache(int x, int y, int ligneSource) {
    if (ligneSource < 0 || ligneSource + (hauteur_ - y) > lignesCache_) {
        throw std::out_of_range("copie hors du cache");
    }
    copies_.push_back({x, y, ligneSource});
}

bool CompositionEnregistree::dessinerCalque(int largeur, int hauteur, bool /*translucide*/,
                                            const std::function<void(Surface&)>& trace) {
    if (refus_ || refusCalque_ || largeur <= 0 || hauteur <= 0 || largeur_ <= 0) return false;
    calque_.effacer();
    calquePresent_ = true;
    hauteurCalque_ = hauteur;
    ++dessinsCalque_;
    trace(calque_);
    return true;
}

bool CompositionEnregistree::copierCalque(int colonnes) {
    if (!calquePresent_) return false;
    if (colonnes <= 0) throw std::out_of_range("copie vide du calque");
    copiesCalque_.push_back(colonnes);
    return true;
}

bool CompositionEnregistree::poserCalque(int x, int largeur, int hauteur, int ligne) {
    if (!calquePresent_) return false;
    if (!dansDessin_) throw std::logic_error("calque posé hors d'un dessin");
    if (x < 0 || largeur <= 0 || hauteur > hauteurCalque_ || ligne < 0 ||
        ligne + hauteur > hauteur_) {
        throw std::out_of_range("calque posé hors du tampon");
    }
    posesCalque_.push_back(ligne);
    return true;
}

void CompositionEnregistree::libererSecondaires() {
    largeurCache_ = 0;
    lignesCache_ = 0;
    cache_.effacer();
    fige_.effacer();
    figeePresente_ = false;
    calque_.effacer();
    calquePresent_ = false;
}

void CompositionEnregistree::definirTaille(int largeur, int hauteur) {
    if (largeur != largeur_ || hauteur != hauteur_) libererSecondaires();
    largeur_ = largeur;
    hauteur_ = hauteur;
}
