#pragma once
// A drawing surface that keeps what was drawn, for tests of pages and controls. Text metrics
// are fixed so that layouts are the same on every machine: each character is half the size
// wide, a line is 1.2 sizes high.
#include "plateforme/surface.h"

#include <optional>
#include <string>
#include <vector>

struct OperationDessin {
    enum class Genre { rectangle, remplissage, trait, texte, image, clip, declip, voile };
    Genre genre = Genre::rectangle;
    Rect rect;  // the rectangle, the text box, the image box or the clip
    Chemin chemin;
    Pinceau pinceau;  // fill, or the pen's brush; a rectangle's and a text's colour
    float largeur = 0;
    bool boutsRonds = false;
    std::string texte;
    Police police;
    Format format;
};

class SurfaceEnregistree : public Surface {
  public:
    void remplirRect(Couleur couleur, Rect r) override;
    void remplir(const Chemin& chemin, const Pinceau& pinceau) override;
    void tracer(const Chemin& chemin, const Stylo& stylo) override;
    void texte(const std::string& texte, Police police, Format format, Couleur couleur,
               Rect r) override;
    Taille mesure(const std::string& texte, Police police, Format format, Rect r) override;
    void image(const Image& image, Rect r) override;
    void clip(Rect r) override;
    // Recorded as a clip with the path and no rectangle.
    void clipChemin(const Chemin& chemin) override;
    void declip() override;
    void decalerVue(float y) override;
    // Recorded with its colour and no rectangle.
    void voiler(Couleur couleur) override;

    const std::vector<OperationDessin>& operations() const { return operations_; }
    // The texts drawn, in order.
    std::vector<std::string> textes() const;
    // The first text operation drawing exactly `texte`.
    std::optional<OperationDessin> texteDessine(const std::string& texte) const;
    void effacer() { operations_.clear(); }

  private:
    void garder(OperationDessin op);

    std::vector<OperationDessin> operations_;
    float decalage_ = 0;
};
