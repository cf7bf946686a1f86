#include "surface_enregistree.h"

#include <cmath>
#include <utility>

namespace {
constexpr float chasse = 0.5F;
constexpr float interligne = 1.2F;

float caracteres(const std::string& texte) {
    float n = 0;
    for (unsigned char c : texte) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}
}  // namespace

void SurfaceEnregistree::remplirRect(Couleur couleur, Rect r) {
    OperationDessin op;
    op.genre = OperationDessin::Genre::rectangle;
    op.rect = r;
    op.pinceau.couleur = couleur;
    garder(std::move(op));
}

void SurfaceEnregistree::remplir(const Chemin& chemin, const Pinceau& pinceau) {
    OperationDessin op;
    op.genre = OperationDessin::Genre::remplissage;
    op.chemin = chemin;
    op.pinceau = pinceau;
    garder(std::move(op));
}

void SurfaceEnregistree::tracer(const Chemin& chemin, const Stylo& stylo) {
    OperationDessin op;
    op.genre = OperationDessin::Genre::trait;
    op.chemin = chemin;
    op.pinceau = stylo.pinceau;
    op.largeur = stylo.largeur;
    op.boutsRonds = stylo.boutsRonds;
    garder(std::move(op));
}

void SurfaceEnregistree::texte(const std::string& texte, Police police, Format format,
                               Couleur couleur, Rect r) {
    OperationDessin op;
    op.genre = OperationDessin::Genre::texte;
    op.rect = r;
    op.pinceau.couleur = couleur;
    op.texte = texte;
    op.police = police;
    op.format = format;
    garder(std::move(op));
}

Taille SurfaceEnregistree::mesure(const std::string& texte, Police police, Format format, Rect r) {
    const float largeur = caracteres(texte) * chasse * police.taille;
    const float ligne = interligne * police.taille;
    if (!format.multiLigne || largeur <= r.w || r.w <= 0) return {largeur, ligne};
    return {r.w, std::ceil(largeur / r.w) * ligne};
}

void SurfaceEnregistree::image(const Image&, Rect r) {
    OperationDessin op;
    op.genre = OperationDessin::Genre::image;
    op.rect = r;
    garder(std::move(op));
}

void SurfaceEnregistree::clip(Rect r) {
    OperationDessin op;
    op.genre = OperationDessin::Genre::clip;
    op.rect = r;
    garder(std::move(op));
}

void SurfaceEnregistree::clipChemin(const Chemin& chemin) {
    OperationDessin op;
    op.genre = OperationDessin::Genre::clip;
    op.chemin = chemin;
    garder(std::move(op));
}

void SurfaceEnregistree::decalerVue(float y) { decalage_ = y; }

void SurfaceEnregistree::voiler(Couleur couleur) {
    OperationDessin op;
    op.genre = OperationDessin::Genre::voile;
    op.pinceau.couleur = couleur;
    operations_.push_back(op);
}

// Kept where the window shows it, as the tests read pages.
void SurfaceEnregistree::garder(OperationDessin op) {
    const float d = decalage_;
    op.rect.y -= d;
    op.pinceau.de.y -= d;
    op.pinceau.a.y -= d;
    for (auto& morceau : op.chemin.morceaux) {
        if (auto* arc = std::get_if<ArcChemin>(&morceau)) {
            arc->boite.y -= d;
        } else if (auto* ligne = std::get_if<LigneChemin>(&morceau)) {
            ligne->a.y -= d;
            ligne->b.y -= d;
        }
    }
    operations_.push_back(std::move(op));
}

void SurfaceEnregistree::declip() {
    OperationDessin op;
    op.genre = OperationDessin::Genre::declip;
    garder(std::move(op));
}

std::vector<std::string> SurfaceEnregistree::textes() const {
    std::vector<std::string> liste;
    for (const auto& op : operations_) {
        if (op.genre == OperationDessin::Genre::texte) liste.push_back(op.texte);
    }
    return liste;
}

std::optional<OperationDessin> SurfaceEnregistree::texteDessine(const std::string& texte) const {
    for (const auto& op : operations_) {
        if (op.genre == OperationDessin::Genre::texte && op.texte == texte) return op;
    }
    return std::nullopt;
}
